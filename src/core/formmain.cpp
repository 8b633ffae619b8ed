#include "core/formmain.h"
#include "core/tab_captions.h"

#include <initializer_list>

namespace {

constexpr int kBoxHeight = 285;
constexpr int kLabelHeight = 225;
constexpr int kButtonHeight = 345;
constexpr int kOptionHeight = 255;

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
    std::string out;
    for (const char* p : parts) {
        out += p;
        out += kCrLf;
    }
    return out;
}

// Fills the controls one by one and keeps the order in which they were placed:
// that is the tab order of the window.
class Builder {
public:
    explicit Builder(std::vector<Control*>& order, std::vector<Label>& headings)
        : order_(order), headings_(headings) {}

    void tab(int t) { tab_ = t; }

    Control& place(Control& c, const char* name, int left, int top, int width, int height) {
        c.name = name;
        c.geometry = {left, top, width, height};
        c.tab = tab_;
        order_.push_back(&c);
        return c;
    }

    Frame& frame(Frame& f, const char* name, const char* caption, int left, int top, int width, int height) {
        place(f, name, left, top, width, height);
        f.caption = caption;
        return f;
    }

    TextBox& box(TextBox& b, const char* name, int left, int top, int width, int max_length = 0,
                 const char* text = "") {
        place(b, name, left, top, width, kBoxHeight);
        b.max_length = max_length;
        b.text = text;
        return b;
    }

    // A box that only code fills: the user cannot type into it.
    TextBox& shown(TextBox& b, const char* name, int left, int top, int width, int max_length = 0) {
        box(b, name, left, top, width, max_length);
        b.enabled = false;
        return b;
    }

    Label& label(Label& l, const char* name, const char* caption, int left, int top, int width,
                 int height = kLabelHeight) {
        place(l, name, left, top, width, height);
        l.caption = caption;
        return l;
    }

    CommandButton& button(CommandButton& b, const char* name, const char* caption, int left, int top, int width,
                          int height = kButtonHeight) {
        place(b, name, left, top, width, height);
        b.caption = caption;
        return b;
    }

    OptionButton& option(OptionButton& o, const char* name, const char* caption, const char* group, int left,
                         int top, int width, bool value = false) {
        place(o, name, left, top, width, kOptionHeight);
        o.caption = caption;
        o.group = group;
        o.value = value;
        return o;
    }

    ListBox& list(ListBox& l, const char* name, int left, int top, int width, int height, bool sorted) {
        place(l, name, left, top, width, height);
        l.sorted = sorted;
        return l;
    }

    // A caption that only titles a column or a box. It is named after the first
    // control it titles.
    Label& heading(const std::string& titled, const char* caption, int left, int top, int width,
                   const char* tool_tip = "") {
        Label l;
        l.name = "heading_" + titled;
        l.caption = caption;
        l.geometry = {left, top, width, kLabelHeight};
        l.tab = tab_;
        l.tool_tip = tool_tip;
        headings_.push_back(l);
        return headings_.back();
    }

private:
    std::vector<Control*>& order_;
    std::vector<Label>& headings_;
    int tab_ = Outside;
};

// The boxes of a date-time-place record as the tabs show them: three in a row.
void row3(Builder& b, TextBox& a, const char* na, TextBox& c, const char* nc, TextBox& d, const char* nd, int left,
          int top, bool disabled, int wa = 735, int wc = 495, int wd = 495) {
    auto put = [&](TextBox& t, const char* n, int l, int w) {
        if (disabled)
            b.shown(t, n, l, top, w);
        else
            b.box(t, n, l, top, w);
    };
    put(a, na, left, wa);
    put(c, nc, left + wa + 45, wc);
    put(d, nd, left + wa + wc + 90, wd);
}

}  // namespace

Formmain::Formmain() {
    // The program's name. Each calculation starts as if the program had just been
    // started, so the window asks for no restart between calculations.
    caption = "Vortanel";
    geometry = {180, 570, 15240, 8490};

    std::vector<Control*>& order = order_;
    Builder b(order, headings);

    b.place(SSTab1, "SSTab1", 0, 0, 8415, 8490);
    SSTab1.captions = {kPersonalTabCaption, kCompatibilityTabCaption, kYearForecastTabCaption, kKarmaTabCaption,
                       kGraphicsTabCaption, kRectificationTabCaption, kDayForecastTabCaption};
    SSTab1.current = 0;
    SSTab1.font.bold = true;

    // ---- Tab "Личный" -------------------------------------------------------
    b.tab(Personal);
    b.frame(Frame2, "Frame2", "Натальный гороскоп", 120, 400, 8175, 2360);
    b.heading("l_1", "Имя", 240, 700, 480);
    b.box(l_1, "l_1", 720, 660, 2655);
    b.shown(l_2, "l_2", 3480, 660, 3120);
    l_2.font.bold = true;
    l_2.tool_tip = "Нажимайте кнопку'Города'  после ввода даты рождения";
    b.button(Command4, "Command4", "Города", 6720, 630, 1455);
    b.heading("l_5", "   Число   Месяц   Год      Широта   гр     мин     Долгота    гр    мин ", 240, 1020, 5520);
    b.box(l_5, "l_5", 240, 1260, 495, 2);
    b.box(l_4, "l_4", 780, 1260, 495, 2);
    b.box(l_3, "l_3", 1320, 1260, 735, 5);
    b.box(l_10, "l_10", 2580, 1260, 495, 3);
    b.box(l_11, "l_11", 3120, 1260, 495, 3);
    l_11.tool_tip = "Если широта южнее экватора - поставьте знак минус";
    b.box(l_12, "l_12", 3960, 1260, 615, 4);
    b.box(l_13, "l_13", 4620, 1260, 495, 3);
    l_12.tool_tip = l_13.tool_tip = "С минусом к западу от 0-го Меридиана";
    b.heading("l_6", " Час     Минуты  Секунды  Разница  с  Гринвичем", 240, 1620, 4500);
    b.box(l_6, "l_6", 240, 1860, 495, 2);
    l_6.tool_tip = "От 0 до 24 часов Местного Времени";
    b.box(l_7, "l_7", 780, 1860, 495, 2);
    b.box(Text3, "Text3", 1320, 1860, 495, 2, "0");
    b.box(l_8, "l_8", 2580, 1860, 495, 3, "3");
    b.box(Text6, "Text6", 3120, 1860, 495, 3, "0");
    b.frame(Frame10, "Frame10", "       Пол", 5880, 960, 1335, 1020);
    b.option(l_o_1, "l_o_1", "М", "sex", 6000, 1260, 600);
    b.option(l_o_2, "l_o_2", "Ж", "sex", 6000, 1560, 600, true);
    b.option(Option1, "Option1", "Плацидус", "houses", 240, 2340, 1215, true);
    b.option(Option2, "Option2", "Кох", "houses", 1560, 2340, 735);
    b.option(Option10, "Option10", "", "houses", 2400, 2340, 255);
    b.label(Label72, "Label72", "Региомонтан", 2700, 2355, 1200);

    // Left column: the planet lines and their captions.
    b.label(Label73, "Label73", "Эклиптическая долгота   Достоинства              Антис", 120, 2820, 5500);
    b.label(Label74, "Label74", "Эссенциальные  Акцидентальные        ", 120, 3030, 5500);
    b.label(Label67, "Label67", "1", 120, 3270, 135, 195);
    b.label(Label78, "Label78", "2", 120, 3465, 135, 195);
    b.label(Label64, "Label64", "3", 120, 3660, 135, 195);
    b.label(Label79, "Label79", "4", 120, 3855, 135, 195);
    // The antiscia under their heading "Антис", wide enough for "13,68 СКОРПИОНА".
    b.label(Label61, "Label61", "", 300, 3270, 3540, 2640);
    b.label(Label24, "Label24", "", 3840, 3270, 1800, 2640);
    b.label(Label66, "Label66", "Планета  Триплицитет   Деканат    Терма", 120, 5940, 5580, 285);
    Label66.font.size = 9.75;
    Label66.font.bold = true;
    Label66.tool_tip = "По Птолемею";

    // Right column: the commands, the saved people and the profession results.
    b.button(Command30, "Command30", "Рассчитать", 5760, 2820, 1215, 375);
    Command30.font.bold = true;
    b.button(Command12, "Command12", "Сохранить", 7080, 2820, 1215, 375);
    b.button(Command13, "Command13", "База", 5760, 3240, 1215);
    b.button(Command18, "Command18", "Фирдары", 7080, 3240, 1215);
    b.button(Command19, "Command19", "Жребии", 5760, 3660, 1215);
    b.list(goro, "goro", 5760, 4080, 2535, 1020, true);
    b.label(Label59, "Label59", "Запись и удаление из базы:", 5760, 5160, 2535);
    b.button(Command20, "Command20", "Люди", 5760, 5400, 1215, 315);
    b.button(Command21, "Command21", "Города", 7080, 5400, 1215, 315);
    // The profession results: lists of planet names, in boxes of several lines so
    // that a long list is read whole.
    b.label(Label56, "Label56", "Сигнификаторы профессии", 5760, 5790, 2535);
    Label56.tool_tip = "Значимость уменьшается по порядку";
    b.place(Text87, "Text87", 5760, 6015, 2535, 1020);
    Text87.multiline = true;
    b.label(Label75, "Label75", "Магистерий", 5760, 7125, 1000);
    b.place(Text88, "Text88", 5760, 7350, 2535, 570);
    Text88.multiline = true;

    // ---- Tab "Совместимость" ------------------------------------------------
    b.tab(Compatibility);
    b.frame(Frame3, "Frame3", "Натальный гороскоп", 120, 400, 8175, 1380);
    b.heading("Text73", "Имя", 240, 700, 480);
    b.shown(Text73, "Text73", 720, 660, 3000);
    b.heading("Text18", " Число     Месяц     Год", 240, 1020, 1950);
    row3(b, Text18, "Text18", Text17, "Text17", Text16, "Text16", 240, 1260, true, 495, 495, 735);
    b.heading("Text15", "Широта    град  мин   Долгота  град  мин ", 2280, 1020, 2580);
    b.shown(Text15, "Text15", 2280, 1260, 495);
    b.shown(Text14, "Text14", 2820, 1260, 495);
    b.shown(Text13, "Text13", 3480, 1260, 615);
    b.shown(Text12, "Text12", 4140, 1260, 495);
    b.heading("Text19", "Час      Минуты   Разница  с Гринвичем", 5280, 1020, 2940);
    b.shown(Text19, "Text19", 5280, 1260, 495);
    b.shown(Text20, "Text20", 5820, 1260, 495);
    b.shown(Text11, "Text11", 6480, 1260, 495);

    b.frame(Frame1, "Frame1", "Второй человек", 120, 1860, 8175, 1860);
    b.heading("Text74", "Имя", 240, 2160, 480);
    b.box(Text74, "Text74", 720, 2120, 3000);
    b.option(Option3, "Option3", "М", "second_sex", 4200, 2130, 600, true);
    b.option(Option4, "Option4", "Ж", "second_sex", 4920, 2130, 600);
    b.button(Command14, "Command14", "Из Базы", 6720, 2100, 1455);
    b.heading("v4", " Число     Месяц     Год", 240, 2520, 1950);
    row3(b, v4, "v4", v3, "v3", v2, "v2", 240, 2760, false, 495, 495, 735);
    b.heading("Text1", "Широта    град  мин   Долгота  град  мин ", 2280, 2520, 2580);
    b.box(Text1, "Text1", 2280, 2760, 495, 3);
    b.box(Text7, "Text7", 2820, 2760, 495, 3);
    b.box(Text8, "Text8", 3480, 2760, 615, 4);
    b.box(Text9, "Text9", 4140, 2760, 495, 3);
    b.heading("v5", "Час      Минуты   Разница  с Гринвичем", 5280, 2520, 2940);
    b.box(v5, "v5", 5280, 2760, 495);
    b.box(v6, "v6", 5820, 2760, 495);
    b.box(Text10, "Text10", 6480, 2760, 495, 0, "3");
    b.button(Command6, "Command6", "База городов", 240, 3180, 1455);
    Command6.tool_tip = "Все страны бывшего СССР в строке Россия";
    b.shown(Text2, "Text2", 1800, 3210, 3000);
    b.button(Command2, "Command2", "Ок", 6720, 3180, 1455, 375);
    Command2.font.bold = true;
    b.list(List1, "List1", 120, 3840, 8175, 2280, true);

    // ---- Tab "Годовой" ------------------------------------------------------
    b.tab(Year);
    b.frame(Frame4, "Frame4", "", 120, 400, 8175, 4220);
    b.heading("Solaryear", "Год прогноза", 240, 700, 1300);
    b.box(Solaryear, "Solaryear", 1560, 660, 735, 5);
    b.label(Solar37, "Solar37", "Соляр", 2520, 700, 600);
    Solar37.tool_tip = "Год Соляра Вы можете менять по своему усмотрению";
    b.box(so, "so", 3120, 660, 735, 5);
    b.button(Compute, "Compute", "Рассчитать", 6720, 620, 1455, 375);
    Compute.font.bold = true;
    b.heading("solday", "Число", 240, 1080, 600);
    b.heading("solmon", " Месяц", 780, 1080, 700);
    b.heading("Text22", "Час     Минуты  ", 1560, 1080, 1400);
    b.shown(solday, "solday", 240, 1320, 495);
    b.shown(solmon, "solmon", 780, 1320, 495);
    b.shown(Text22, "Text22", 1560, 1320, 495);
    b.shown(Text21, "Text21", 2100, 1320, 495);
    b.heading("Text30", "  Разница  с Гринвичем", 3000, 1080, 1900);
    b.box(Text30, "Text30", 3000, 1320, 615, 4);
    const char* place_tip = "Отрицательная к югу от Экватора и к Западу от 0 Меридиана";
    b.heading("Text26", "Широта  гр   мин     Долгота  гр     мин", 240, 1740, 3600, place_tip);
    b.box(Text26, "Text26", 240, 1980, 495, 3);
    b.box(Text27, "Text27", 780, 1980, 495, 3);
    b.box(Text28, "Text28", 1440, 1980, 615, 4);
    b.box(Text29, "Text29", 2100, 1980, 495, 3);
    for (TextBox* t : {&Text26, &Text27, &Text28, &Text29}) t->tool_tip = place_tip;
    b.button(Command5, "Command5", "Города", 2760, 1950, 1215);
    Command5.tool_tip = "Если Вы встречали день рождения в городе, где Вы родились, кнопку Города не нажимайте";
    b.heading("Text25", "По Гринвичу:", 240, 2460, 1500);
    b.heading("Text25_columns", "Год      Месяц   Число      Час     Мин", 240, 2700, 3600);
    b.shown(Text25, "Text25", 240, 2940, 735);
    b.shown(Text24, "Text24", 1020, 2940, 495);
    b.shown(Text23, "Text23", 1560, 2940, 495);
    b.shown(T22, "T22", 2100, 2940, 495);
    b.shown(solmin, "solmin", 2640, 2940, 495);
    b.place(Text5, "Text5", 4440, 1740, 3615, 2760);
    Text5.multiline = true;
    Text5.font.size = 13.5;
    Text5.font.italic = true;
    Text5.text = lines({"Выберите ", "населенный ", "пункт,  где Вы ", "находились или ", "будете находиться ",
                        "в день рождения в ", "указанном году. "});

    // ---- Tab "Карма" ----------------------------------------------------------
    b.tab(Karma);
    b.frame(Frame5, "Frame5", "", 120, 400, 8175, 1620);
    b.heading("Text35", "Год     Месяц      Чадень", 240, 700, 2400);
    row3(b, Text35, "Text35", Text34, "Text34", Text33, "Text33", 240, 940, false);
    b.heading("Text32", "Час    Минуты    Разница  с Гринвичем", 240, 1380, 3400);
    row3(b, Text32, "Text32", Text31, "Text31", Text40, "Text40", 240, 1620, false, 495, 495, 495);

    // ---- Tab "Графика" -------------------------------------------------------
    b.tab(Graphics);
    b.label(Label60, "Label60", "Ничего здесь не вводите, жмите ОК", 120, 480, 8175, 375);
    Label60.font.size = 13.5;
    Label60.font.bold = true;
    struct Person {
        Frame& frame;
        const char* frame_name;
        const char* caption;
        int left;
        TextBox *y, *mo, *d, *h, *mi, *z, *latd, *latm, *lond, *lonm;
        const char *ny, *nmo, *nd, *nh, *nmi, *nz, *nlatd, *nlatm, *nlond, *nlonm;
    };
    Person people[] = {
        {Frame6, "Frame6", "Первый человек", 120, &Text45, &Text44, &Text43, &Text42, &Text41, &Text50, &Text46,
         &Text47, &Text48, &Text49, "Text45", "Text44", "Text43", "Text42", "Text41", "Text50", "Text46", "Text47",
         "Text48", "Text49"},
        {Frame7, "Frame7", "Второй человек", 4275, &Text55, &Text54, &Text53, &Text52, &Text51, &Text60, &Text56,
         &Text57, &Text58, &Text59, "Text55", "Text54", "Text53", "Text52", "Text51", "Text60", "Text56", "Text57",
         "Text58", "Text59"},
    };
    for (Person& p : people) {
        const int x = p.left + 120;
        b.frame(p.frame, p.frame_name, p.caption, p.left, 960, 4020, 2400);
        b.heading(p.ny, "   Год        Месяц   День", x, 1260, 2400);
        row3(b, *p.y, p.ny, *p.mo, p.nmo, *p.d, p.nd, x, 1500, true);
        b.heading(p.nh, "  Час     Минуты    Разница  с Гринвичем", x, 1920, 3600);
        row3(b, *p.h, p.nh, *p.mi, p.nmi, *p.z, p.nz, x, 2160, true, 495, 495, 495);
        b.heading(p.nlatd, "Широта    град  мин    Долгота    град  мин ", x, 2580, 3780);
        b.shown(*p.latd, p.nlatd, x, 2820, 495);
        b.shown(*p.latm, p.nlatm, x + 540, 2820, 495);
        b.shown(*p.lond, p.nlond, x + 1200, 2820, 615);
        b.shown(*p.lonm, p.nlonm, x + 1860, 2820, 495);
    }
    b.button(Command1, "Command1", "O.K.", 120, 3480, 1455, 375);
    Command1.tool_tip = "Если время неизвестно, дома будут построены на 12 часов";

    // ---- Tab "Ректификация" -------------------------------------------------
    b.tab(Rectification);
    b.frame(Frame8, "Frame8", "Ректификация", 120, 400, 8175, 5660);
    b.heading("Text63", "Число      Месяц     Год   ", 240, 700, 2100);
    row3(b, Text63, "Text63", Text64, "Text64", Text65, "Text65", 240, 940, true, 495, 495, 735);
    b.heading("Text70", "Разница  с Гринвичем", 2400, 700, 1800);
    b.shown(Text70, "Text70", 2400, 940, 495);
    b.shown(Text81, "Text81", 2940, 940, 495);
    const char* local_time = "Время местное";
    b.heading("Text104", "Hачало времени рeктификации", 240, 1380, 2600, local_time);
    b.heading("Text104_hours", "Часы", 240, 1620, 500);
    b.heading("Text106", "Минуты", 780, 1620, 700);
    b.box(Text104, "Text104", 240, 1860, 495, 0, "00");
    b.box(Text106, "Text106", 780, 1860, 495, 0, "00");
    Text104.tool_tip = Text106.tool_tip = local_time;
    b.heading("Text71", "Конец времени рeктификации", 3000, 1380, 2600);
    b.heading("Text71_hours", "Часы", 3000, 1620, 500);
    b.heading("Text72", "Минуты", 3540, 1620, 700);
    b.box(Text71, "Text71", 3000, 1860, 495, 0, "24");
    b.box(Text72, "Text72", 3540, 1860, 495, 0, "00");
    b.button(Command8, "Command8", "Ок", 6720, 900, 1455, 375);
    Command8.font.bold = true;

    const char* marriage_tip =
        "Под браком не сбязательно подразумевается поход в ЗАГС. Это может быть и начало совместной жизни";
    const char* event_tip = "Для ввода данных нажмите на соответствующую кнопку";
    b.button(Cmd1, "Cmd1", "&1-й брак", 240, 2340, 1455);
    b.button(cmd2, "cmd2", "2-й брак  ", 1800, 2340, 1455);
    b.button(Cmd3, "Cmd3", "&3-й брак", 3360, 2340, 1455);
    b.button(Cmd4, "Cmd4", "&4-й брак", 4920, 2340, 1455);
    cmd2.tool_tip = Cmd3.tool_tip = Cmd4.tool_tip = marriage_tip;
    b.button(Cmd8, "Cmd8", "1-й ребенок", 240, 2760, 1455);
    b.button(Cmd9, "Cmd9", "2-й ребенок", 1800, 2760, 1455);
    b.button(Cmd10, "Cmd10", "3-й ребенок", 3360, 2760, 1455);
    b.button(Cmd11, "Cmd11", "4-й ребенок", 4920, 2760, 1455);
    Cmd8.tool_tip = Cmd9.tool_tip = Cmd10.tool_tip = event_tip;
    b.label(Label44, "Label44", "Болезни  или  несчастные  случаи", 240, 3300, 3000);
    b.button(Cmd15, "Cmd15", "1", 3360, 3240, 495);
    b.button(Cmd16, "Cmd16", "2", 3960, 3240, 495);
    b.button(Command10, "Command10", "3", 4560, 3240, 495);
    Cmd15.tool_tip = Command10.tool_tip = event_tip;
    Cmd16.tool_tip = "Для ввода данных нажмите на соответствующую кнопку ";
    b.label(Label45, "Label45", "Переезды, путешествия", 240, 3720, 3000);
    b.button(Command15, "Command15", "1", 3360, 3660, 495);
    b.button(Command16, "Command16", "2", 3960, 3660, 495);
    b.button(Command17, "Command17", "3", 4560, 3660, 495);
    Command15.tool_tip = Command17.tool_tip = event_tip;
    b.label(Label46, "Label46", "  Разводы, расставания", 240, 4140, 3000);
    b.button(Command22, "Command22", "1", 3360, 4080, 495);
    b.button(Command23, "Command23", "2", 3960, 4080, 495);
    Command23.tool_tip = event_tip;
    b.button(Command7, "Command7", "Смерть матери", 240, 4500, 1455);
    b.button(Command9, "Command9", "Смерть отца", 1800, 4500, 1455);
    b.button(Command11, "Command11", "Ограбление", 3360, 4500, 1455);
    b.button(Command112, "Command112", "Обмен квартиры", 4920, 4500, 1455);
    Command112.tool_tip = "Обмен прошел успешно";
    b.label(Label57, "Label57",
            "Указывайте события, случившиеся ЛИЧНО у Вас. Хронология событий никакого значения не имеет, т.е. Вы можете 2-й брак завести в 4-й кнопке, 3-й переезд в 1-й кнопке и т.д.",
            240, 5040, 7935, 900);
    b.label(event_stored, "event_stored", "", 5160, 3240, 3015, 1200);

    // ---- Tab "Прогноз по дням" -----------------------------------------------
    b.tab(Days);
    b.frame(Frame9, "Frame9", "", 120, 400, 8175, 4500);
    b.heading("TEXT68", "Год прогноза", 240, 700, 1200);
    b.box(TEXT68, "TEXT68", 240, 940, 615, 4);
    b.label(Label37, "Label37", "Месяц", 1560, 700, 700);
    b.box(Text62, "Text62", 1560, 940, 495, 2);
    b.heading("Text66", "Число", 2280, 700, 600);
    b.box(Text66, "Text66", 2280, 940, 495, 2);
    Text66.tool_tip = lines({"Если Вы не заведете ", "число, рассчет будет с ", "первого числа месяца"});
    // No tool tip: an empty day box is refused like any box out of its range, and
    // does not start the forecast on the first of the month.
    b.heading("Text84", "Час     Минуты  ", 3120, 700, 1400);
    b.box(Text84, "Text84", 3120, 940, 495, 2);
    b.box(Text85, "Text85", 3660, 940, 495, 2);
    b.button(Command77, "Command77", "Рассчитать", 6720, 900, 1455, 375);
    Command77.font.bold = true;
    b.heading("Text69", "  Разница  с Гринвичем", 240, 1380, 1900);
    b.box(Text69, "Text69", 240, 1620, 615, 4);
    b.heading("Text80", "Широта  гр   мин    Долгота  гр     мин", 240, 2040, 3600);
    b.box(Text80, "Text80", 240, 2280, 495, 3);
    b.box(Text79, "Text79", 780, 2280, 495, 3);
    b.box(Text78, "Text78", 1440, 2280, 615, 4);
    b.box(Text77, "Text77", 2100, 2280, 495, 3);
    b.button(Command3, "Command3", "Города", 2760, 2250, 1215);
    b.label(Label52, "Label52",
            " Если населенного пункта нет в списке,  выделите ближайший к нему или заведите координаты вручную", 240,
            2760, 3960, 900);
    b.place(Text67, "Text67", 4440, 1380, 3615, 3300);
    Text67.multiline = true;
    Text67.font.size = 13.5;
    Text67.font.italic = true;
    Text67.text = lines({"Выберите ", "населенный ", "пункт,  где Вы ", "находились или ", "будете ", "находиться ",
                         "во время ", "действия ", "прогноза. "});

    // ---- Right part of the window ----------------------------------------------
    b.tab(Outside);
    b.label(Label30, "Label30", "      Раши", 8280, 0, 2400);
    b.place(UserControl1, "UserControl1", 8280, 240, 3735, 3135);
    b.label(Label70, "Label70", "Дирекции Экваториальные к планетам Натала:", 10920, 0, 4695);
    b.label(Label71, "Label71", "", 12000, 240, 4695, 3255);
    b.label(Label68, "Label68", "Альмутен   Прогрессии День=Год с планетами Натала:", 10680, 3360, 4560);
    Label68.tool_tip = "Цифры после аспекта - его орбис";
    b.label(Label62, "Label62", "Дома Тропический Зодиак", 8640, 3600, 2400, 2475);
    Label62.autosize = true;
    // The almuten of each house, beside its house line: clear of the house lines,
    // which run wider in the fonts here, and of the progressions to the right.
    b.label(Label15, "Label15", "", 11160, 3600, 960, 2475);
    b.label(Label69, "Label69", "", 12120, 3600, 4560, 1635);
    Label69.tool_tip = "Цифры после аспекта - его точность";
    b.label(Label63, "Label63", "Точность времени рождения", 8760, 6120, 2700);
    b.option(Option7, "Option7", "Известно с точностью до 1 минуты", "accuracy", 8760, 6360, 2700);
    b.option(Option8, "Option8", "Известно с точностью +- 0.5 - 1 час", "accuracy", 8760, 6615, 2700, true);
    Option8.tool_tip = "Известно +-1 час";
    b.option(Option17, "Option17", "Известно приблизительно +-2-3 часа", "accuracy", 8760, 6870, 2700);
    b.option(Option9, "Option9", "Неизвестно совсем", "accuracy", 8760, 7125, 2700);
    b.label(Label65, "Label65", "Планеты  Перегрин", 9120, 7320, 1800);
    b.place(Text83, "Text83", 8400, 7560, 3000, 900);
    Text83.multiline = true;
    // The heat, dryness, moisture and cold of the ten planets, one row each, under
    // the tab control beside the planet table, whatever tab is in front.
    b.label(Label81, "Label81", "Жар     Сухость    Влага     Холод", 5760, 8580, 2535);
    b.label(Label1, "Label1", "", 5760, 8805, 2535, 2400);
    b.place(Text82, "Text82", 0, 6240, 5720, 4815);
    Text82.multiline = true;
    Text82.locked = true;
    Text82.border = false;
    Text82.font.size = 9.75;
    Text82.font.bold = true;
    // The report box begins under the almuten list, so that no house's almuten
    // is hidden behind it.
    b.place(Text75, "Text75", 11520, 6075, 4845, 5910);
    Text75.multiline = true;
    Text75.vertical_scroll = true;
    Text75.font.size = 12;
    Text75.font.bold = true;
    Text75.back_color = 0xC0FFFF;
    Text75.tool_tip = "Все населенные пункты бывшего СССР в строке Россия";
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

std::vector<Control*> Formmain::all() {
    std::vector<Control*> out = order_;
    for (Label& h : headings) out.push_back(&h);
    return out;
}

Control* Formmain::find(const std::string& control_name) {
    for (Control* c : all())
        if (c->name == control_name) return c;
    return nullptr;
}

void Formmain::select_option(OptionButton& option) {
    for (Control* c : order_) {
        if (c->kind != ControlKind::Option) continue;
        auto* o = static_cast<OptionButton*>(c);
        if (o != &option && o->group == option.group) o->value = false;
    }
    option.value = true;
    const std::function<void()> handler = option.on_click;
    if (handler) handler();
}
