/*
 * Builds the model of the main window from constant tables with one row per control or heading,
 * and answers lookups and option clicks on it. Small makers such as box() and label() turn a
 * member of Formmain, its name and its place into a Row, and kParts joins groups of rows to the
 * tab they belong to. The constructor walks kParts once, copies the rows into the controls and
 * records their addresses in order_; captions that have no member become labels in headings. It
 * then sets what a row cannot carry, such as texts of several lines and the tab captions. The
 * order of the tables matters, because it becomes the order of order_.
 */
#include "core/formmain.h"
#include "core/tab_captions.h"

#include <array>
#include <initializer_list>
#include <span>

namespace {

// These heights are in twips, like the places in the tables. The makers fill them in, so a row for
// a box or an option states only left, top and width, and changing one number here resizes that
// whole kind.
constexpr int kBoxHeight = 285;
constexpr int kLabelHeight = 225;
constexpr int kButtonHeight = 345;
constexpr int kOptionHeight = 255;

// The values from 0 up are positions in SSTab1.captions, so this order and the caption list in the
// constructor must change together. Outside is -1, which is no position in that list.
enum Tab { Personal = 0,
           Compatibility,
           Year,
           Karma,
           Graphics,
           Rectification,
           Days,
           Outside = -1 };

const char* const kCrLf = "\r\n";

// Joins lines, each followed by CR LF, as multi-line boxes and tool tips hold them.
std::string lines(std::initializer_list<const char*> parts) {
    // The last line gets its CR LF too, so the text ends with a line break. An empty list gives an
    // empty string.
    std::string out;
    for (const char* p : parts) {
        out += p;
        out += kCrLf;
    }
    return out;
}

// What a row of the tables below puts on the form.
enum class Put { Frame,
                 Box,    // a text box the user types into
                 Shown,  // a text box that only code fills: the user cannot type into it
                 Label,
                 Button,
                 Option,
                 List,
                 Heading,  // a caption that only titles a column or a box
                 Place };  // a control that is only placed; the constructor sets up the rest

// A member of the form, of type T, and its name.
template <class T>
struct Ref {
    // A function rather than a pointer to member: pointers to a TextBox member and to a Label
    // member have different types, while functions that all return Control& fit the same field of
    // Row. T stays in the type of Ref only so that the makers can check the kind of control at
    // compile time.
    Control& (*member)(Formmain&);
    const char* name;
};

// There is one instance of this function for each member named in a table. Its address is a
// compile-time constant, which lets the tables be constexpr although no form exists yet.
template <auto Member>
Control& member_of(Formmain& f) {
    // The member converts to its base class Control here; the constructor casts back down
    // according to the row's Put value.
    return f.*Member;
}

// The member of the form of this name: its control is named as the member is.
#define FORM_CONTROL(member) \
    Ref<decltype(Formmain::member)> { &member_of<&Formmain::member>, #member }

// One control: where it is and what it shows when the window opens.
struct Row {
    // Decides which cast the constructor makes, so it must agree with the real type of the member.
    // The makers guarantee that; a Row written by hand would not be checked.
    Put put;
    Control& (*member)(Formmain&) = nullptr;  // none for a heading
    // The control's name; a heading is named after the first control it titles.
    const char* name = "";
    // Left, top, width and height, in that order. Controls in a frame count from the same origin
    // as the frame itself: Frame2 spans 120 to 8295 across, and l_1 at 720 lies within it.
    Geometry at;
    // The text fields default to an empty string and not to a null pointer, because the
    // constructor copies them without a test.
    const char* text = "";   // the caption, or the text a box starts with
    int max_length = 0;      // characters a box takes, 0 for no limit
    // Compared by its text across the whole form, not by frame or tab, so two independent sets of
    // options need different group names.
    const char* group = "";  // the options that exclude each other
    // One flag with two meanings, told apart by put: option() stores the starting selection in it,
    // list() stores the sorting.
    bool on = false;         // an option selected at start; a list kept in text order
    const char* tool_tip = "";
    double font_size = 0;  // points; 0 for the usual size
    bool bold = false, italic = false;

    // Works on a copy and returns it, so calls can be chained after a maker within a constant
    // table, as in shown(...).in_bold().tip(...). The row it is called on stays as it was.
    constexpr Row tip(const char* t) const {
        Row r = *this;
        r.tool_tip = t;
        return r;
    }
    constexpr Row in_bold() const {
        Row r = *this;
        r.bold = true;
        return r;
    }
    constexpr Row in_size(double points) const {
        Row r = *this;
        r.font_size = points;
        return r;
    }
    constexpr Row in_italic() const {
        Row r = *this;
        r.italic = true;
        return r;
    }
};

// Accepts a member of any kind, and the constructor then sets only the properties common to all
// controls. Text boxes of several lines come through here as well, since box() would fix their
// height at 285.
template <class T>
constexpr Row place(Ref<T> c, int left, int top, int width, int height) {
    return {.put = Put::Place, .member = c.member, .name = c.name, .at = {left, top, width, height}};
}
// The parameter type Ref<Frame> makes a member of another kind a compile error. The constructor's
// static_cast relies on this, and the other typed makers protect their casts in the same way.
constexpr Row frame(Ref<Frame> c, const char* caption, int left, int top, int width, int height) {
    return {.put = Put::Frame, .member = c.member, .name = c.name, .at = {left, top, width, height}, .text = caption};
}
// The length comes before the text, so a box with a starting text but no limit must pass 0:
// box(..., 495, 0, "24") opens with 24 and takes any length.
constexpr Row box(Ref<TextBox> c, int left, int top, int width, int max_length = 0, const char* text = "") {
    return {.put = Put::Box,
            .member = c.member,
            .name = c.name,
            .at = {left, top, width, kBoxHeight},
            .text = text,
            .max_length = max_length};
}
// Differs from box() only in the Put value, which makes the constructor disable the control. It
// takes no starting text, so such a box opens empty until code fills it.
constexpr Row shown(Ref<TextBox> c, int left, int top, int width) {
    return {.put = Put::Shown, .member = c.member, .name = c.name, .at = {left, top, width, kBoxHeight}};
}
// The default height suits one line; a label that holds several lines passes its own, as Label61
// does with 2640.
constexpr Row label(Ref<Label> c, const char* caption, int left, int top, int width, int height = kLabelHeight) {
    return {.put = Put::Label, .member = c.member, .name = c.name, .at = {left, top, width, height}, .text = caption};
}
constexpr Row button(Ref<CommandButton> c, const char* caption, int left, int top, int width,
                     int height = kButtonHeight) {
    return {.put = Put::Button, .member = c.member, .name = c.name, .at = {left, top, width, height}, .text = caption};
}
// Nothing here stops two options of a group from both being marked selected, so a table must mark
// only one of them.
constexpr Row option(Ref<OptionButton> c, const char* caption, const char* group, int left, int top, int width,
                     bool selected = false) {
    return {.put = Put::Option,
            .member = c.member,
            .name = c.name,
            .at = {left, top, width, kOptionHeight},
            .text = caption,
            .group = group,
            .on = selected};
}
constexpr Row list(Ref<ListBox> c, int left, int top, int width, int height, bool sorted) {
    return {.put = Put::List, .member = c.member, .name = c.name, .at = {left, top, width, height}, .on = sorted};
}
// Leaves member null, since the caption belongs to no member of the form. The titled name is plain
// text that the compiler does not check against a member.
constexpr Row heading(const char* titled, const char* caption, int left, int top, int width) {
    return {.put = Put::Heading, .name = titled, .at = {left, top, width, kLabelHeight}, .text = caption};
}

// Names for the bool arguments of option() and list(), so that a row reads kSelected or kSorted
// where a bare true would say nothing.
constexpr bool kSelected = true, kSorted = true;

constexpr const char* kWestTip = "С минусом к западу от 0-го Меридиана";
// Shared by the heading of the year forecast's coordinates and the four boxes under it, so the
// explanation appears wherever the pointer rests.
constexpr const char* kYearPlaceTip = "Отрицательная к югу от Экватора и к Западу от 0 Меридиана";
constexpr const char* kLocalTimeTip = "Время местное";
constexpr const char* kMarriageTip =
    "Под браком не сбязательно подразумевается поход в ЗАГС. Это может быть и начало совместной жизни";
constexpr const char* kEventTip = "Для ввода данных нажмите на соответствующую кнопку";

// The controls of each part of the window, in the order in which they are
// placed: that is the tab order of the window.
// clang-format off
constexpr Row kTabControl[] = {
    place(FORM_CONTROL(SSTab1), 0, 0, 8415, 8490).in_bold(),
};

// The frame's row comes before the rows of what lies in it, which puts it first in order_ too.
// Vertical places fit closely: Label61 starts at 3270 with height 2640 and ends at 5910, just
// above Label66 at 5940, so a taller label would run into the next one.
constexpr Row kPersonalTab[] = {
    frame(FORM_CONTROL(Frame2), "Натальный гороскоп", 120, 400, 8175, 2360),
    heading("l_1", "Имя", 240, 700, 480),
    box(FORM_CONTROL(l_1), 720, 660, 2655),
    shown(FORM_CONTROL(l_2), 3480, 660, 3120).in_bold().tip("Нажимайте кнопку'Города'  после ввода даты рождения"),
    button(FORM_CONTROL(Command4), "Города", 6720, 630, 1455),
    heading("l_5", "   Число   Месяц   Год      Широта   гр     мин     Долгота    гр    мин ", 240, 1020, 5520),
    box(FORM_CONTROL(l_5), 240, 1260, 495, 2),
    box(FORM_CONTROL(l_4), 780, 1260, 495, 2),
    box(FORM_CONTROL(l_3), 1320, 1260, 735, 5),
    box(FORM_CONTROL(l_10), 2580, 1260, 495, 3),
    box(FORM_CONTROL(l_11), 3120, 1260, 495, 3).tip("Если широта южнее экватора - поставьте знак минус"),
    box(FORM_CONTROL(l_12), 3960, 1260, 615, 4).tip(kWestTip),
    box(FORM_CONTROL(l_13), 4620, 1260, 495, 3).tip(kWestTip),
    heading("l_6", " Час     Минуты  Секунды  Разница  с  Гринвичем", 240, 1620, 4500),
    box(FORM_CONTROL(l_6), 240, 1860, 495, 2).tip("От 0 до 24 часов Местного Времени"),
    box(FORM_CONTROL(l_7), 780, 1860, 495, 2),
    box(FORM_CONTROL(Text3), 1320, 1860, 495, 2, "0"),
    box(FORM_CONTROL(l_8), 2580, 1860, 495, 3, "3"),
    box(FORM_CONTROL(Text6), 3120, 1860, 495, 3, "0"),
    frame(FORM_CONTROL(Frame10), "       Пол", 5880, 960, 1335, 1020),
    option(FORM_CONTROL(l_o_1), "М", "sex", 6000, 1260, 600),
    option(FORM_CONTROL(l_o_2), "Ж", "sex", 6000, 1560, 600, kSelected),
    option(FORM_CONTROL(Option1), "Плацидус", "houses", 240, 2340, 1215, kSelected),
    option(FORM_CONTROL(Option2), "Кох", "houses", 1560, 2340, 735),
    option(FORM_CONTROL(Option10), "", "houses", 2400, 2340, 255),
    label(FORM_CONTROL(Label72), "Региомонтан", 2700, 2355, 1200),

    // Left column: the planet lines and their captions.
    label(FORM_CONTROL(Label73), "Эклиптическая долгота   Достоинства              Антис", 120, 2820, 5500),
    label(FORM_CONTROL(Label74), "Эссенциальные  Акцидентальные        ", 120, 3030, 5500),
    label(FORM_CONTROL(Label67), "1", 120, 3270, 135, 195),
    label(FORM_CONTROL(Label78), "2", 120, 3465, 135, 195),
    label(FORM_CONTROL(Label64), "3", 120, 3660, 135, 195),
    label(FORM_CONTROL(Label79), "4", 120, 3855, 135, 195),
    // The antiscia under their heading "Антис", wide enough for "13,68 СКОРПИОНА".
    label(FORM_CONTROL(Label61), "", 300, 3270, 3540, 2640),
    label(FORM_CONTROL(Label24), "", 3840, 3270, 1800, 2640),
    label(FORM_CONTROL(Label66), "Планета  Триплицитет   Деканат    Терма", 120, 5940, 5580, 285).in_size(9.75).in_bold().tip("По Птолемею"),

    // Right column: the commands, the saved people and the profession results.
    button(FORM_CONTROL(Command30), "Рассчитать", 5760, 2820, 1215, 375).in_bold(),
    button(FORM_CONTROL(Command12), "Сохранить", 7080, 2820, 1215, 375),
    button(FORM_CONTROL(Command13), "База", 5760, 3240, 1215),
    button(FORM_CONTROL(Command18), "Фирдары", 7080, 3240, 1215),
    button(FORM_CONTROL(Command19), "Жребии", 5760, 3660, 1215),
    list(FORM_CONTROL(goro), 5760, 4080, 2535, 1020, kSorted),
    label(FORM_CONTROL(Label59), "Запись и удаление из базы:", 5760, 5160, 2535),
    button(FORM_CONTROL(Command20), "Люди", 5760, 5400, 1215, 315),
    button(FORM_CONTROL(Command21), "Города", 7080, 5400, 1215, 315),
    // The profession results: lists of planet names, in boxes of several lines so
    // that a long list is read whole.
    label(FORM_CONTROL(Label56), "Сигнификаторы профессии", 5760, 5790, 2535).tip("Значимость уменьшается по порядку"),
    place(FORM_CONTROL(Text87), 5760, 6015, 2535, 1020),
    label(FORM_CONTROL(Label75), "Магистерий", 5760, 7125, 1000),
    place(FORM_CONTROL(Text88), 5760, 7350, 2535, 570),
};

// The second person's options use the group second_sex. With the group sex of the personal tab,
// choosing one person's sex would clear the other's, because select_option() compares groups over
// the whole form.
constexpr Row kCompatibilityTab[] = {
    frame(FORM_CONTROL(Frame3), "Натальный гороскоп", 120, 400, 8175, 1380),
    heading("Text73", "Имя", 240, 700, 480),
    shown(FORM_CONTROL(Text73), 720, 660, 3000),
    heading("Text18", " Число     Месяц     Год", 240, 1020, 1950),
    shown(FORM_CONTROL(Text18), 240, 1260, 495),
    shown(FORM_CONTROL(Text17), 780, 1260, 495),
    shown(FORM_CONTROL(Text16), 1320, 1260, 735),
    heading("Text15", "Широта    град  мин   Долгота  град  мин ", 2280, 1020, 2580),
    shown(FORM_CONTROL(Text15), 2280, 1260, 495),
    shown(FORM_CONTROL(Text14), 2820, 1260, 495),
    shown(FORM_CONTROL(Text13), 3480, 1260, 615),
    shown(FORM_CONTROL(Text12), 4140, 1260, 495),
    heading("Text19", "Час      Минуты   Разница  с Гринвичем", 5280, 1020, 2940),
    shown(FORM_CONTROL(Text19), 5280, 1260, 495),
    shown(FORM_CONTROL(Text20), 5820, 1260, 495),
    shown(FORM_CONTROL(Text11), 6480, 1260, 495),

    frame(FORM_CONTROL(Frame1), "Второй человек", 120, 1860, 8175, 1860),
    heading("Text74", "Имя", 240, 2160, 480),
    box(FORM_CONTROL(Text74), 720, 2120, 3000),
    option(FORM_CONTROL(Option3), "М", "second_sex", 4200, 2130, 600, kSelected),
    option(FORM_CONTROL(Option4), "Ж", "second_sex", 4920, 2130, 600),
    button(FORM_CONTROL(Command14), "Из Базы", 6720, 2100, 1455),
    heading("v4", " Число     Месяц     Год", 240, 2520, 1950),
    box(FORM_CONTROL(v4), 240, 2760, 495),
    box(FORM_CONTROL(v3), 780, 2760, 495),
    box(FORM_CONTROL(v2), 1320, 2760, 735),
    heading("Text1", "Широта    град  мин   Долгота  град  мин ", 2280, 2520, 2580),
    box(FORM_CONTROL(Text1), 2280, 2760, 495, 3),
    box(FORM_CONTROL(Text7), 2820, 2760, 495, 3),
    box(FORM_CONTROL(Text8), 3480, 2760, 615, 4),
    box(FORM_CONTROL(Text9), 4140, 2760, 495, 3),
    heading("v5", "Час      Минуты   Разница  с Гринвичем", 5280, 2520, 2940),
    box(FORM_CONTROL(v5), 5280, 2760, 495),
    box(FORM_CONTROL(v6), 5820, 2760, 495),
    box(FORM_CONTROL(Text10), 6480, 2760, 495, 0, "3"),
    button(FORM_CONTROL(Command6), "База городов", 240, 3180, 1455).tip("Все страны бывшего СССР в строке Россия"),
    shown(FORM_CONTROL(Text2), 1800, 3210, 3000),
    button(FORM_CONTROL(Command2), "Ок", 6720, 3180, 1455, 375).in_bold(),
    list(FORM_CONTROL(List1), 120, 3840, 8175, 2280, kSorted),
};

// Two captions stand over Text25, and the second is called Text25_columns to keep their names
// apart. With equal names find() would reach only the first of them.
constexpr Row kYearTab[] = {
    frame(FORM_CONTROL(Frame4), "", 120, 400, 8175, 4220),
    heading("Solaryear", "Год прогноза", 240, 700, 1300),
    box(FORM_CONTROL(Solaryear), 1560, 660, 735, 5),
    label(FORM_CONTROL(Solar37), "Соляр", 2520, 700, 600).tip("Год Соляра Вы можете менять по своему усмотрению"),
    box(FORM_CONTROL(so), 3120, 660, 735, 5),
    button(FORM_CONTROL(Compute), "Рассчитать", 6720, 620, 1455, 375).in_bold(),
    heading("solday", "Число", 240, 1080, 600),
    heading("solmon", " Месяц", 780, 1080, 700),
    heading("Text22", "Час     Минуты  ", 1560, 1080, 1400),
    shown(FORM_CONTROL(solday), 240, 1320, 495),
    shown(FORM_CONTROL(solmon), 780, 1320, 495),
    shown(FORM_CONTROL(Text22), 1560, 1320, 495),
    shown(FORM_CONTROL(Text21), 2100, 1320, 495),
    heading("Text30", "  Разница  с Гринвичем", 3000, 1080, 1900),
    box(FORM_CONTROL(Text30), 3000, 1320, 615, 4),
    heading("Text26", "Широта  гр   мин     Долгота  гр     мин", 240, 1740, 3600).tip(kYearPlaceTip),
    box(FORM_CONTROL(Text26), 240, 1980, 495, 3).tip(kYearPlaceTip),
    box(FORM_CONTROL(Text27), 780, 1980, 495, 3).tip(kYearPlaceTip),
    box(FORM_CONTROL(Text28), 1440, 1980, 615, 4).tip(kYearPlaceTip),
    box(FORM_CONTROL(Text29), 2100, 1980, 495, 3).tip(kYearPlaceTip),
    button(FORM_CONTROL(Command5), "Города", 2760, 1950, 1215).tip("Если Вы встречали день рождения в городе, где Вы родились, кнопку Города не нажимайте"),
    heading("Text25", "По Гринвичу:", 240, 2460, 1500),
    heading("Text25_columns", "Год      Месяц   Число      Час     Мин", 240, 2700, 3600),
    shown(FORM_CONTROL(Text25), 240, 2940, 735),
    shown(FORM_CONTROL(Text24), 1020, 2940, 495),
    shown(FORM_CONTROL(Text23), 1560, 2940, 495),
    shown(FORM_CONTROL(T22), 2100, 2940, 495),
    shown(FORM_CONTROL(solmin), 2640, 2940, 495),
    place(FORM_CONTROL(Text5), 4440, 1740, 3615, 2760).in_size(13.5).in_italic(),
};

// Shows the usual spacing of a caption over its box: the heading at 700 is 225 high and ends at
// 925, which leaves 15 twips before the box at 940.
constexpr Row kKarmaTab[] = {
    frame(FORM_CONTROL(Frame5), "", 120, 400, 8175, 1620),
    heading("Text35", "Год     Месяц      Чадень", 240, 700, 2400),
    box(FORM_CONTROL(Text35), 240, 940, 735),
    box(FORM_CONTROL(Text34), 1020, 940, 495),
    box(FORM_CONTROL(Text33), 1560, 940, 495),
    heading("Text32", "Час    Минуты    Разница  с Гринвичем", 240, 1380, 3400),
    box(FORM_CONTROL(Text32), 240, 1620, 495),
    box(FORM_CONTROL(Text31), 780, 1620, 495),
    box(FORM_CONTROL(Text40), 1320, 1620, 495),
};

// The tab is split over four tables: this label, the two people and the button. Their order in
// kParts makes them follow one another in that sequence.
constexpr Row kGraphicsTab[] = {
    label(FORM_CONTROL(Label60), "Ничего здесь не вводите, жмите ОК", 120, 480, 8175, 375).in_size(13.5).in_bold(),
};
// clang-format on

// One of the chart viewer's two people: a frame with the boxes of the date, the
// time and zone and the place, placed from the frame's left edge.
struct ViewerPerson {
    // These members are filled by position in the two calls of viewer_person_rows(), so their
    // order is part of the call.
    Ref<Frame> frame;
    const char* caption;
    int left;
    // Ten references of the same type in a row: exchanging two of them in a call still compiles
    // and puts the wrong box under a caption. Note that the zone stands before the latitude.
    Ref<TextBox> year, month, day, hour, minute, zone, latitude, latitude_minutes, longitude, longitude_minutes;
};

// The array size must equal the number of rows listed. One row too many fails to compile, but one
// too few leaves a default Row at the end, whose member is null and which the constructor would
// then call.
constexpr std::array<Row, 14> viewer_person_rows(const ViewerPerson& p) {
    // The inner margin of the frame. With left at 120 the first column stands at 240; with left at
    // 4275 it stands at 4395.
    const int x = p.left + 120;
    return {
        frame(p.frame, p.caption, p.left, 960, 4020, 2400),
        heading(p.year.name, "   Год        Месяц   День", x, 1260, 2400),
        shown(p.year, x, 1500, 735),
        shown(p.month, x + 780, 1500, 495),
        shown(p.day, x + 1320, 1500, 495),
        heading(p.hour.name, "  Час     Минуты    Разница  с Гринвичем", x, 1920, 3600),
        shown(p.hour, x, 2160, 495),
        shown(p.minute, x + 540, 2160, 495),
        shown(p.zone, x + 1080, 2160, 495),
        heading(p.latitude.name, "Широта    град  мин    Долгота    град  мин ", x, 2580, 3780),
        shown(p.latitude, x, 2820, 495),
        shown(p.latitude_minutes, x + 540, 2820, 495),
        shown(p.longitude, x + 1200, 2820, 615),
        shown(p.longitude_minutes, x + 1860, 2820, 495),
    };
}

// clang-format off
constexpr auto kFirstViewerPerson = viewer_person_rows({FORM_CONTROL(Frame6), "Первый человек", 120,
    FORM_CONTROL(Text45), FORM_CONTROL(Text44), FORM_CONTROL(Text43), FORM_CONTROL(Text42), FORM_CONTROL(Text41),
    FORM_CONTROL(Text50), FORM_CONTROL(Text46), FORM_CONTROL(Text47), FORM_CONTROL(Text48), FORM_CONTROL(Text49)});
// The first frame ends at 120 + 4020 = 4140, so 4275 leaves a gap of 135, and this frame ends at
// 8295, the right edge that the wide frames of the other tabs have as well.
constexpr auto kSecondViewerPerson = viewer_person_rows({FORM_CONTROL(Frame7), "Второй человек", 4275,
    FORM_CONTROL(Text55), FORM_CONTROL(Text54), FORM_CONTROL(Text53), FORM_CONTROL(Text52), FORM_CONTROL(Text51),
    FORM_CONTROL(Text60), FORM_CONTROL(Text56), FORM_CONTROL(Text57), FORM_CONTROL(Text58), FORM_CONTROL(Text59)});

// A table of its own, so that the button follows both people in the tab order. At 3480 it lies
// below their frames, which end at 960 + 2400 = 3360.
constexpr Row kGraphicsCommand[] = {
    button(FORM_CONTROL(Command1), "O.K.", 120, 3480, 1455, 375).tip("Если время неизвестно, дома будут построены на 12 часов"),
};

// The search window opens as the whole day, from 00:00 to 24:00. The label event_stored fills the
// free area right of the numbered buttons: these end at 4560 + 495 = 5055 and the label starts at
// 5160; it ends at 4440, above the row of buttons at 4500.
constexpr Row kRectificationTab[] = {
    frame(FORM_CONTROL(Frame8), "Ректификация", 120, 400, 8175, 5660),
    heading("Text63", "Число      Месяц     Год   ", 240, 700, 2100),
    shown(FORM_CONTROL(Text63), 240, 940, 495),
    shown(FORM_CONTROL(Text64), 780, 940, 495),
    shown(FORM_CONTROL(Text65), 1320, 940, 735),
    heading("Text70", "Разница  с Гринвичем", 2400, 700, 1800),
    shown(FORM_CONTROL(Text70), 2400, 940, 495),
    shown(FORM_CONTROL(Text81), 2940, 940, 495),
    heading("Text104", "Hачало времени рeктификации", 240, 1380, 2600).tip(kLocalTimeTip),
    heading("Text104_hours", "Часы", 240, 1620, 500),
    heading("Text106", "Минуты", 780, 1620, 700),
    box(FORM_CONTROL(Text104), 240, 1860, 495, 0, "00").tip(kLocalTimeTip),
    box(FORM_CONTROL(Text106), 780, 1860, 495, 0, "00").tip(kLocalTimeTip),
    heading("Text71", "Конец времени рeктификации", 3000, 1380, 2600),
    heading("Text71_hours", "Часы", 3000, 1620, 500),
    heading("Text72", "Минуты", 3540, 1620, 700),
    box(FORM_CONTROL(Text71), 3000, 1860, 495, 0, "24"),
    box(FORM_CONTROL(Text72), 3540, 1860, 495, 0, "00"),
    button(FORM_CONTROL(Command8), "Ок", 6720, 900, 1455, 375).in_bold(),

    button(FORM_CONTROL(Cmd1), "&1-й брак", 240, 2340, 1455),
    button(FORM_CONTROL(cmd2), "2-й брак  ", 1800, 2340, 1455).tip(kMarriageTip),
    button(FORM_CONTROL(Cmd3), "&3-й брак", 3360, 2340, 1455).tip(kMarriageTip),
    button(FORM_CONTROL(Cmd4), "&4-й брак", 4920, 2340, 1455).tip(kMarriageTip),
    button(FORM_CONTROL(Cmd8), "1-й ребенок", 240, 2760, 1455).tip(kEventTip),
    button(FORM_CONTROL(Cmd9), "2-й ребенок", 1800, 2760, 1455).tip(kEventTip),
    button(FORM_CONTROL(Cmd10), "3-й ребенок", 3360, 2760, 1455).tip(kEventTip),
    button(FORM_CONTROL(Cmd11), "4-й ребенок", 4920, 2760, 1455),
    label(FORM_CONTROL(Label44), "Болезни  или  несчастные  случаи", 240, 3300, 3000),
    button(FORM_CONTROL(Cmd15), "1", 3360, 3240, 495).tip(kEventTip),
    button(FORM_CONTROL(Cmd16), "2", 3960, 3240, 495).tip("Для ввода данных нажмите на соответствующую кнопку "),
    button(FORM_CONTROL(Command10), "3", 4560, 3240, 495).tip(kEventTip),
    label(FORM_CONTROL(Label45), "Переезды, путешествия", 240, 3720, 3000),
    button(FORM_CONTROL(Command15), "1", 3360, 3660, 495).tip(kEventTip),
    button(FORM_CONTROL(Command16), "2", 3960, 3660, 495),
    button(FORM_CONTROL(Command17), "3", 4560, 3660, 495).tip(kEventTip),
    label(FORM_CONTROL(Label46), "  Разводы, расставания", 240, 4140, 3000),
    button(FORM_CONTROL(Command22), "1", 3360, 4080, 495),
    button(FORM_CONTROL(Command23), "2", 3960, 4080, 495).tip(kEventTip),
    button(FORM_CONTROL(Command7), "Смерть матери", 240, 4500, 1455),
    button(FORM_CONTROL(Command9), "Смерть отца", 1800, 4500, 1455),
    button(FORM_CONTROL(Command11), "Ограбление", 3360, 4500, 1455),
    button(FORM_CONTROL(Command112), "Обмен квартиры", 4920, 4500, 1455).tip("Обмен прошел успешно"),
    label(FORM_CONTROL(Label57),
          "Указывайте события, случившиеся ЛИЧНО у Вас. Хронология событий никакого значения не имеет, т.е. Вы можете 2-й брак завести в 4-й кнопке, 3-й переезд в 1-й кнопке и т.д.",
          240, 5040, 7935, 900),
    label(FORM_CONTROL(event_stored), "", 5160, 3240, 3015, 1200),
};

// The name TEXT68 is in capitals, unlike its neighbours, and must be written so in the heading and
// in any lookup by name.
constexpr Row kDayForecastTab[] = {
    frame(FORM_CONTROL(Frame9), "", 120, 400, 8175, 4500),
    heading("TEXT68", "Год прогноза", 240, 700, 1200),
    box(FORM_CONTROL(TEXT68), 240, 940, 615, 4),
    label(FORM_CONTROL(Label37), "Месяц", 1560, 700, 700),
    box(FORM_CONTROL(Text62), 1560, 940, 495, 2),
    heading("Text66", "Число", 2280, 700, 600),
    box(FORM_CONTROL(Text66), 2280, 940, 495, 2),  // its tool tip of several lines: below
    heading("Text84", "Час     Минуты  ", 3120, 700, 1400),
    box(FORM_CONTROL(Text84), 3120, 940, 495, 2),
    box(FORM_CONTROL(Text85), 3660, 940, 495, 2),
    button(FORM_CONTROL(Command77), "Рассчитать", 6720, 900, 1455, 375).in_bold(),
    heading("Text69", "  Разница  с Гринвичем", 240, 1380, 1900),
    box(FORM_CONTROL(Text69), 240, 1620, 615, 4),
    heading("Text80", "Широта  гр   мин    Долгота  гр     мин", 240, 2040, 3600),
    box(FORM_CONTROL(Text80), 240, 2280, 495, 3),
    box(FORM_CONTROL(Text79), 780, 2280, 495, 3),
    box(FORM_CONTROL(Text78), 1440, 2280, 615, 4),
    box(FORM_CONTROL(Text77), 2100, 2280, 495, 3),
    button(FORM_CONTROL(Command3), "Города", 2760, 2250, 1215),
    label(FORM_CONTROL(Label52), " Если населенного пункта нет в списке,  выделите ближайший к нему или заведите координаты вручную", 240, 2760, 3960, 900),
    place(FORM_CONTROL(Text67), 4440, 1380, 3615, 3300).in_size(13.5).in_italic(),
};

// Right of the tab control and under it, whatever tab is in front.
constexpr Row kRightPart[] = {
    label(FORM_CONTROL(Label30), "      Раши", 8280, 0, 2400),
    place(FORM_CONTROL(UserControl1), 8280, 240, 3735, 3135),
    label(FORM_CONTROL(Label70), "Дирекции Экваториальные к планетам Натала:", 10920, 0, 4695),
    label(FORM_CONTROL(Label71), "", 12000, 240, 4695, 3255),
    label(FORM_CONTROL(Label68), "Альмутен   Прогрессии День=Год с планетами Натала:", 10680, 3360, 4560).tip("Цифры после аспекта - его орбис"),
    label(FORM_CONTROL(Label62), "Дома Тропический Зодиак", 8640, 3600, 2400, 2475),
    // The almuten of each house, beside its house line: clear of the house lines,
    // which run wider in the fonts here, and of the progressions to the right.
    label(FORM_CONTROL(Label15), "", 11160, 3600, 960, 2475),
    label(FORM_CONTROL(Label69), "", 12120, 3600, 4560, 1635).tip("Цифры после аспекта - его точность"),
    label(FORM_CONTROL(Label63), "Точность времени рождения", 8760, 6120, 2700),
    option(FORM_CONTROL(Option7), "Известно с точностью до 1 минуты", "accuracy", 8760, 6360, 2700),
    option(FORM_CONTROL(Option8), "Известно с точностью +- 0.5 - 1 час", "accuracy", 8760, 6615, 2700, kSelected).tip("Известно +-1 час"),
    option(FORM_CONTROL(Option17), "Известно приблизительно +-2-3 часа", "accuracy", 8760, 6870, 2700),
    option(FORM_CONTROL(Option9), "Неизвестно совсем", "accuracy", 8760, 7125, 2700),
    label(FORM_CONTROL(Label65), "Планеты  Перегрин", 9120, 7320, 1800),
    place(FORM_CONTROL(Text83), 8400, 7560, 3000, 900),
    // The heat, dryness, moisture and cold of the ten planets, one row each, under
    // the tab control beside the planet table, whatever tab is in front.
    label(FORM_CONTROL(Label81), "Жар     Сухость    Влага     Холод", 5760, 8580, 2535),
    label(FORM_CONTROL(Label1), "", 5760, 8805, 2535, 2400),
    place(FORM_CONTROL(Text82), 0, 6240, 5720, 4815).in_size(9.75).in_bold(),
    // The report box begins under the almuten list, so that no house's almuten
    // is hidden behind it.
    place(FORM_CONTROL(Text75), 11520, 6075, 4845, 5910).in_size(12).in_bold().tip("Все населенные пункты бывшего СССР в строке Россия"),
};
// clang-format on

#undef FORM_CONTROL

// Ties a table to the tab its controls appear on, so that the rows need not repeat the tab.
struct Part {
    int tab;
    // A view that owns nothing: it stays valid because the tables are constants at namespace
    // scope. It takes plain arrays and the std::array of the viewer people alike.
    std::span<const Row> rows;
};
// A table takes effect only through its entry here; controls of a table left out would get no name
// or place and would be missing from order_. SSTab1 itself counts as Outside, since it is not on
// one of its own tabs.
constexpr Part kParts[] = {
    {Outside, kTabControl},
    {Personal, kPersonalTab},
    {Compatibility, kCompatibilityTab},
    {Year, kYearTab},
    {Karma, kKarmaTab},
    {Graphics, kGraphicsTab},
    {Graphics, kFirstViewerPerson},
    {Graphics, kSecondViewerPerson},
    {Graphics, kGraphicsCommand},
    {Rectification, kRectificationTab},
    {Days, kDayForecastTab},
    {Outside, kRightPart},
};

}  // namespace

// Works in two passes: the loop gives the controls what their rows state, then the lines after it
// add the properties that only a few controls have. It runs no handlers, since none can be
// connected while the form is still being built.
Formmain::Formmain() {
    // The program's name. Each calculation starts as if the program had just been
    // started, so the window asks for no restart between calculations.
    caption = "Vortanel";
    geometry = {180, 570, 15240, 8490};

    for (const Part& part : kParts)
        for (const Row& row : part.rows) {
            // Must come before the call of row.member, which is a null pointer for a heading.
            if (row.put == Put::Heading) {
                // A later emplace_back may move the labels in memory, so this reference is good
                // only within this pass of the loop. For the same reason no pointer to a heading
                // is stored in order_; all() takes their addresses when asked.
                Label& l = headings.emplace_back();
                // The prefix keeps the caption apart from the control it titles: the heading over
                // l_1 becomes heading_l_1, so find("l_1") still returns the box.
                l.name = std::string("heading_") + row.name;
                l.caption = row.text;
                l.geometry = row.at;
                l.tab = part.tab;
                l.tool_tip = row.tool_tip;
                continue;
            }
            // From here on c is the form's own member, not a copy, so what is written below is
            // what handlers later read through the form.
            Control& c = row.member(*this);
            c.name = row.name;
            c.geometry = row.at;
            c.tab = part.tab;
            c.tool_tip = row.tool_tip;
            // A size of 0 in the row keeps the size the font already has.
            if (row.font_size) c.font.size = row.font_size;
            // Written whatever the row says, unlike the size: a row without in_bold() turns bold
            // off.
            c.font.bold = row.bold;
            c.font.italic = row.italic;
            // These pointers stay valid as long as the form lives, because the controls are its
            // direct members and the form can be neither copied nor assigned.
            order_.push_back(&c);
            // The row's maker took the member of the kind it puts.
            switch (row.put) {
                case Put::Box:
                case Put::Shown: {
                    auto& b = static_cast<TextBox&>(c);
                    // Set directly instead of through set_text(), as there is no change to report
                    // while the window is being set up.
                    b.text = row.text;
                    b.max_length = row.max_length;
                    // The one difference between the two kinds of box: a Shown box is disabled for
                    // the user, while code can still write its text.
                    b.enabled = row.put == Put::Box;
                    break;
                }
                case Put::Label: static_cast<Label&>(c).caption = row.text; break;
                case Put::Button: static_cast<CommandButton&>(c).caption = row.text; break;
                case Put::Frame: static_cast<Frame&>(c).caption = row.text; break;
                case Put::Option: {
                    auto& o = static_cast<OptionButton&>(c);
                    o.caption = row.text;
                    o.group = row.group;
                    // Taken from the row as it stands, without clearing the rest of the group as
                    // select_option() does. The tables mark one option in each of the four groups:
                    // Option1, l_o_2, Option3 and Option8.
                    o.value = row.on;
                    break;
                }
                case Put::List: static_cast<ListBox&>(c).sorted = row.on; break;
                // Headings have left the loop by continue and do not reach this point; the case is
                // listed so that the switch names every value of Put.
                case Put::Heading:
                case Put::Place: break;
            }
        }

    // The position in this list is the number in enum Tab: the third caption belongs to Year,
    // which is 2. Exchanging two captions would put the controls of one tab under the title of
    // another.
    SSTab1.captions = {kPersonalTabCaption, kCompatibilityTabCaption, kYearForecastTabCaption, kKarmaTabCaption,
                       kGraphicsTabCaption, kRectificationTabCaption, kDayForecastTabCaption};
    // The same number as Personal, so the window opens on the tab where the birth data are
    // entered.
    SSTab1.current = 0;

    // The boxes of several lines, and the texts they open with.
    for (TextBox* t : {&Text87, &Text88, &Text5, &Text67, &Text83, &Text82, &Text75}) t->multiline = true;
    // Locked and without a border, the box holds the planet table as plain text that is read and
    // not edited.
    Text82.locked = true;
    Text82.border = false;
    // The opening guide already needs it: 41 lines at 12 points, which is 240 twips, take about
    // 9840 twips, while the box is 5910 high.
    Text75.vertical_scroll = true;
    Text75.back_color = 0xC0FFFF;
    Label62.autosize = true;
    Text66.tool_tip = lines({"Если Вы не заведете ", "число, рассчет будет с ", "первого числа месяца"});
    // No tool tip: an empty day box is refused like any box out of its range, and
    // does not start the forecast on the first of the month.
    Text5.text = lines({"Выберите ", "населенный ", "пункт,  где Вы ", "находились или ", "будете находиться ",
                        "в день рождения в ", "указанном году. "});
    // Built by lines() at run time as a std::string, which the constant rows with their const
    // char* texts cannot hold. The loop left this box without a text, because its row comes from
    // place().
    Text67.text = lines({"Выберите ", "населенный ", "пункт,  где Вы ", "находились или ", "будете ", "находиться ",
                         "во время ", "действия ", "прогноза. "});
    // The opening content of the report box. The line breaks are chosen by hand for this box's
    // width and font, so a change of either calls for a look at the breaks.
    Text75.text = lines({
        "         Личный гороскоп",
        "1. Введите данные рождения",
        "2. Жмите  \"Рассчитать\"",
        "         Прогноз на год",
        "1. Введите данные рождения",
        "в  подменю  'Личный'",
        "2. Зайдите в меню  'Годовой'",
        "3. Если Вы встречали  ( или ",
        "будете  встречать) день ",
        "рождения в том же городе, ",
        "где Вы  и  родились, жмите ",
        "'Рассчитать'",
        "Если  Вы  встречали  день ",
        "рождения  в  другом месте, ",
        "выберите из базы городов",
        "этот  населенный   пункт",
        "4. Жмите  'Рассчитать' ",
        "        Ректификация:   ",
        "1. В меню  'Личный' введите ",
        "данные  рождения ( дату, ",
        "пол, координаты, разницу  с ",
        "Гринвичем  ( если  Вы  ее",
        "знаете ).  Окошки   'Час'  и",
        "'Минуты'  оставьте  пустыми.",
        " 2. Жмите ' Рассчитать",
        " 3, Жмите Ректификация'",
        " 4. Введите  начало  и  конец ",
        "времени  поиска.",
        " 5. Жмите на кнопки событий. ",
        " 6. После  ввода  событий ",
        "Жмите 'ОК через 1-4 минуты ",
        "результат появится в ",
        "заголовке Личного гороскопа",
        "Все  вероятные  варианты за-",
        "писываются  в файл  'resultat' ",
        "        Прогноз на дни",
        "1. Введите данные  рождения",
        "2. Зайдите  в  подменю ",
        "Прогноз на любое кол-во днeй",
        "3. Введите  дату  прогноза  ",
        "4. Жмите   'Рассчитать'",
    });
}

// Builds a new vector on each call, so the caller may change the vector freely, while the pointers
// in it lead to the form's real controls.
std::vector<Control*> Formmain::all() {
    std::vector<Control*> out = order_;
    // Headings come after every other control, not beside the ones they title. The pointers hold
    // only while headings does not grow, since growth may move the labels.
    for (Label& h : headings) out.push_back(&h);
    return out;
}

// A linear search that compares the full name exactly, capitals included, and returns the first
// match. The caller must be ready for nullptr when no control has that name.
Control* Formmain::find(const std::string& control_name) {
    for (Control* c : all())
        if (c->name == control_name) return c;
    return nullptr;
}

// Clears the rest of the group first, then selects the option and runs its handler last, so that
// the handler already sees the final state of the group.
void Formmain::select_option(OptionButton& option) {
    for (Control* c : order_) {
        // The kind is checked before the cast below, because order_ mixes controls of every sort
        // and static_cast tests nothing at run time.
        if (c->kind != ControlKind::Option) continue;
        auto* o = static_cast<OptionButton*>(c);
        // Options that lose their selection are cleared silently; their own click handlers do not
        // run.
        if (o != &option && o->group == option.group) o->value = false;
    }
    // Set even when the option was selected already, so a second click on it changes nothing in
    // the group but runs the handler again.
    option.value = true;
    // Calls a copy, so that a handler that replaces or clears on_click does not destroy the
    // function while it is running.
    const std::function<void()> handler = option.on_click;
    // An option without a handler is still selected. The test is needed because calling an empty
    // std::function throws std::bad_function_call.
    if (handler) handler();
}
