// The general profession lists, keyed on the lord of the birth. They speak only
// while the profession section holds its header alone; the lines they give
// themselves do not stop them, since the mark is read once, on entry.
//
// One branch per lord of the birth from the Sun to Uranus, entered when that
// planet has an auxiliary profession score; a lord beyond Uranus runs none.
#include "core/session.h"
#include "profession/notation/notation.h"
#include "reading/profession_emitter.h"
#include "profession/by_planet/professions_by_planet_inner.h"

namespace {

using notation::Notation;

// All eight tables below share this routine name, so a row is told apart by the table's block name
// and the row's own label. Keep the labels unique within a table, since gate texts such as "gate
// for rows Su2 to Su3" refer to rows by label.
constexpr const char* kRoutine = "professions_general_fallback";

// The three rows form one chain that ends in a single sentence, so a chart failing Su1 or Su2 gets
// nothing from this branch. Su2 offers two separate ways through: the first asks for high Mars and
// Jupiter values and accepts hon from 2 upward, while the second needs sex = 1 and hon above 3 but
// is content with B(Mars) above 8. With hon = 3 only the first way is open, because the second
// compares strictly; card = 5.5 likewise closes the first. Su3 then needs just one of its three
// alternatives.
const notation::Table kSunBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Sun",
    .gate = "aux(Sun) > 0 and blord = Sun",
    .rows =
        {
            {"Su1", "sig = Sun or sig = Mars or (sig = Saturn and vst(Jupiter) = \"BL\")", "gate for rows Su2 to Su3"},
            {"Su2", "(S(Jupiter) > 1 and hon >= 2 and aux(Mars) > 1 and aux(Saturn) > 0 and card > 5.5 and B(Mars) > 13 and B(Jupiter) > 12 and Sup(Jupiter) > 5.5 and A(Jupiter) > 65) or (B(Mars) > 8 and hon > 3 and sex = 1 and AL(Venus) <= 1 and S(Moon) < 1 and S(Venus) < 1 and S(Uranus) < 1 and S(Neptune) < 1)", "gate for row Su3"},
            {"Su3", "S(Saturn) > 0 or S(Jupiter) > 0 or (AL(Mars) > 0 and L(308) set)", "emit \"Менеджер,управленец,руководитель,мэр,судья,верховный шериф,главный егерь.\""},
        },
}};

// Mo2 is a fork: when it holds, Mo3 to Mo5 are tried, otherwise Mo6. A chart that passes Mo2 and
// then fails Mo3 does not fall back to Mo6. Mo6 asks for hon < 1 again, so a chart turned away at
// Mo2 because of hon gets nothing there either. Mo3 leaves S(Mercury) out of its exclusions
// because Mo5 needs it above 0. Mo4 and Mo5 are independent, and both may speak: mut = 9 with card
// = 2 fits the limits of both, while mut = 8 with card = 3 fits only those of Mo5.
const notation::Table kMoonBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Moon",
    .gate = "aux(Moon) > 0 and blord = Moon",
    .rows =
        {
            {"Mo1", "sex = 2", "gate for rows Mo2 to Mo7"},
            {"Mo2", "sig = Moon and hon < 1 and E(Mercury) < 9", "gate for rows Mo3 to Mo5; when false, row Mo6 runs instead"},
            {"Mo3", "AL(Venus) < 1 and S(Sun) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for rows Mo4 to Mo5"},
            {"Mo4", "sg(Moon) ≠ 8 and A(Moon) > 65 and Sup(Moon) > 4 and mut > 8 and card < 3", "emit \"Булочник Квасник Кондитер Мельник Месильщик Мясник Пекарь Пивовар Повар Сыровар Хлебопёк.\""},
            {"Mo5", "S(Mercury) > 0 and mut > 7 and card < 4", "emit \"Кассир Продавец.\""},
            {"Mo6", "hon < 1 and S(Sun) < 1 and S(Mercury) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Pluto) < 1", "gate for row Mo7"},
            {"Mo7", "alc ≠ Uranus and alc ≠ Venus and A(Moon) > 55 and A(Neptune) > 55 and msa(Neptune) = 1 and msa(Moon) = 1", "emit \"Mорские профессии.\""},
        },
}};

// sgn: the sign of the significator, set in MeL.
const notation::Table kMercuryBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Mercury",
    .gate = "aux(Mercury) > 0 and blord = Mercury",
    .locals = {"sgn"},
    .rows =
        {
            {"Me1", "sig = Mercury or (sig = Uranus and S(Mercury) > 1 and alc ≠ Venus and alc ≠ Sun)", "gate for rows Me2 to MeN"},
            {"Me2", "S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1.1 and S(Jupiter) < 1 and S(Neptune) < 1", "gate for rows Me3 to MeN"},
            {"Me3", "AL(Mercury) > 0 or S(Saturn) > 0", "gate for row Me4"},
            {"Me4", "msa(Mercury) = 1 and n_intellectual > 0 and A(Uranus) > 45 and B(Mercury) > 8 and n_astrologer < 1", "emit \"Изобретатель,конструктор,учёный,археолог,архивариус,астроном,биолог,ботаник.Генетик.\"; n_biologist += 1; n_astronomer += 0.5"},
            {"Me5", "AL(Mercury) > 0.5 or (sep(Mercury, Uranus) > 99 and sep(Mercury, Uranus) < 101) or sep(Mercury, Uranus) > 172 or (sep(Mercury, Uranus) < 8 and sep(Mercury, Uranus) ≠ 0)", "gate for rows Me6 to Me8"},
            {"Me6", "(E(Mercury) > 5 and msa(Mercury) = 1 and anar ≠ Mercury) or (S(Mercury) > 2 and B(Mercury) > 2)", "gate for rows Me7 to Me8"},
            {"Me7", "C(3,10) > 2 and S(Venus) < 1", "emit \"Востоковед Метеоролог Географ Геолог Гидролог Египтолог Зоолог Эколог.\""},
            {"Me8", "B(Mercury) > 13 and S(Mercury) > 1", "emit \"Историк Ихтиолог Культуролог Лингвист Микробиолог Метеоролог Орнитолог Палеонтолог\"; n_biologist += 1"},
            {"MeA", "sex = 1", "gate for rows MeB to MeG"},
            {"MeB", "(sig = Mercury and anar ≠ Uranus and abs(E(Mercury)) > 2) or (sig = Uranus and n_astrologer < 2)", "gate for rows MeC to MeE2"},
            {"MeC", "S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Neptune) < 1 and S(Pluto) < 1", "gate for rows MeD to MeE2"},
            {"MeD", "msa(Mercury) = 1 and alc ≠ Venus and K(Uranus) > 1 and A(Uranus) > 60", "emit \"Профессии информатики и связи: Веб-интегратор Монтажник связи.\""},
            {"MeE", "(S(Uranus) > 0.5 and B(Mercury) > 2) or (Sup(Uranus) > 1.8 and S(Saturn) > 0 and S(Pluto) < 1)", "gate for row MeE2"},
            {"MeE2", "work_year > 1950 and abs(K(Uranus)) > 4", "emit \"Программист.\""},
            {"MeF", "S(Mercury) > 1 and K(Mercury) > 2", "gate for row MeG"},
            {"MeG", "msa(Mercury) = 1 and n_intellectual > 0 and abs(K(Uranus)) > 2", "emit \"Радист Робототехник Системный администратор Телеграфист Телефонист Тестировщик\""},
            {"MeH", "S(Mars) > 0 and sex = 1 and mut > 8 and card < 3 and n_intellectual > 0 and AL(Mercury) > 0 and A(Mercury) > 55 and hon < 3", "gate for rows MeI to MeN"},
            {"MeI", "S(Saturn) > 0", "emit \"Технические профессии Бульдозерист Горняк Драпировщик.\""},
            {"MeJ", "C(3,10) > 2 and E(Mercury) > E(Venus) and A(Mercury) > A(Venus)", "emit \"Инженер Инженер-конструктор Инженер-системотехник Инженер-технолог Инженер-механик\"; n_intellectual += 2"},
            {"MeK", "(S(Uranus) > 0 and K(Jupiter) > 4) or (AL(Mercury) > 0 and n_technical > 0)", "emit \"Монтажник радиоэлектронной аппаратуры Радиомеханик \""},
            {"MeL", "always", "sgn := Fix(pos(sig) / 30 + 1); then gate for row MeL2"},
            {"MeL2", "sgn < 3 or sgn = 5 or sgn = 9 or sgn = 10", "gate for row MeM"},
            {"MeM", "hon < 2", "emit \"Плотник Расточник Рихтовщик Сантехник Сварщик Слесарь Сталевар Столяр(-краснодеревщик) Строитель Tехнолог Токарь Фрезеровщик Холодильщик Шахтёр Шлифовщик Электрик.\""},
            {"MeN", "S(Neptune) > 0.5 and C(3,10) > 2 and C(3,9) > 2", "emit \"Профессии в химической промышленности Инженер-лаборант Инженер-Химик Химик-технолог\"; n_intellectual += 1; n_chemist += 0.5"},
            {"MeT1", "AL(Mars) < 1 and AL(Venus) < 1 and S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for row MeT2"},
            {"MeT2", "S(Jupiter) > 0 and n_teacher > 1", "emit \"Преподаватель.\""},
        },
}};

// Three chains run in row order: Ve1 to Ve4, Ve5 to Ve6, and Ve7 to Ve10. Their exclusion lists
// differ on purpose of the later rows: Ve1 does not test S(Mercury), which Ve4 may need above 0.
// The order matters, because Ve4 raises n_creative and Ve8 reads it. A chart with n_design = 2 and
// no creative, musician or painter points passes Ve2, and if Ve4 then speaks, n_creative becomes 1
// and Ve8 opens; otherwise Ve8 stays shut. A work_year of 1950 satisfies Ve9's limit but not
// Ve10's.
const notation::Table kVenusBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Venus",
    .gate = "aux(Venus) > 0 and blord = Venus",
    .rows =
        {
            {"Ve1", "S(Sun) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Pluto) < 1", "gate for rows Ve2 to Ve4"},
            {"Ve2", "n_creative > 0 or n_musician > 0 or n_painter > 0 or n_design > 1", "gate for rows Ve3 to Ve4"},
            {"Ve3", "(sig = Neptune and A(Neptune) > 50) or (anar ≠ Venus and B(Venus) > 10 and E(Venus) > 3 and msa(Venus) = 1 and msa(Neptune) = 1)", "emit \"Творческие профессии: Певец Музыкант Артист цирка Диджей Дизайнер (рекламы)Иллюстратор Имиджмейкер Парикмахер Парфюмер Реставратор Скульптор Татуировщик Фотограф Хореограф Художник Ювелир.\""},
            {"Ve4", "n_architect > 2 or n_writer > 2 or (S(Mercury) > 0 and msa(Venus) = 1 and K(Neptune) > 3)", "emit \"Архитектор Балетмейстер Дирижёр Журналист Звукорежиссёр Композитор Писатель Поэт Режиссёр Критик.\"; n_creative += 1"},
            {"Ve5", "S(Sun) < 1 and S(Mercury) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Pluto) < 1", "gate for row Ve6"},
            {"Ve6", "sex = 2 and S(Neptune) > 0 and msa(Venus) = 1 and anar ≠ Venus and anar ≠ Neptune and A(Neptune) > 60 and E(Venus) > 3", "emit \"Манекенщица (Фото)модель Балерина.\""},
            {"Ve7", "S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Pluto) < 1", "gate for rows Ve8 to Ve10"},
            {"Ve8", "n_creative > 0 or n_musician > 0 or n_painter > 0", "gate for rows Ve9 to Ve10"},
            {"Ve9", "work_year > 1900 and AL(Venus) > 0 and A(Chiron) > 20", "emit \"Актёр Постановщик трюков Каскадёр Продюсер Сценарист Кинодраматург Кинооператор Кинорежиссер.\"; n_film_director += 1"},
            {"Ve10", "work_year > 1950 and sex = 1 and A(Neptune) > 55 and B(Venus) > 8 and Sup(Neptune) > 4", "emit \"Фотограф.Оператор кино или телевидения.\"; n_photographer += 1"},
        },
}};

// Three separate chains start at Ma1, Ma9 and Ma12, so failing one does not close the others. Ma4
// is a fork: C(6,12) above 1 gives the medical sentence, otherwise Ma5 looks for Saturn and
// Neptune as sig and sig2, in either order, before Ma6. The second way through Ma3 needs C(3,10)
// above 2, whereas Ma6 wants it below 1 and Ma8 below 2, so those two rows can be reached only by
// Ma3's first or third way. Ma12m divides by sex: Ma13 to Ma15 for sex = 1, Ma16 otherwise.
const notation::Table kMarsBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Mars",
    .gate = "aux(Mars) > 0 and blord = Mars",
    .rows =
        {
            {"Ma1", "AL(Venus) <= 1", "gate for rows Ma2 to Ma8"},
            {"Ma2", "(AL(Mercury) > 0 and S(Sun) < 1 and S(Venus) < 1 and S(Jupiter) < 1 and S(Uranus) < 1) or S(Mars) > 0.2", "gate for rows Ma3 to Ma8"},
            {"Ma3", "(n_medicine > 0 and S(Mercury) > 0 and B(Mars) > 5) or (hon < 3 and anar ≠ Saturn and anar ≠ Mars and C(3,10) > 2 and B(Mars) > 5) or (sig = Saturn and S(Mars) > 0.7)", "gate for rows Ma4 to Ma8"},
            {"Ma4", "C(6,12) > 1", "emit \"Медицинскя профессия.\"; when true, no row runs; when false, row Ma5 runs instead"},
            {"Ma5", "(sig = Saturn and sig2 = Neptune) or (sig = Neptune and sig2 = Saturn)", "gate for row Ma6"},
            {"Ma6", "A(Uranus) > 65 and n_astrologer > 3 and A(Pluto) > 55 and C(3,10) < 1 and Sup(Neptune) > 9 and abs(K(Uranus)) > 6", "emit \"Целитель,маг,колдун,экстрасенс и т.п.\""},
            {"Ma7", "(sig = Saturn and AL(Mars) > 0.5 and Sup(Saturn) > 9 and E(Saturn) > 8 and B(Mars) > 14 and C(1,12) > 0 and C(1,6) > 3) or (C(10,12) > 2 and VS(10) = sidereal_sign_saturn)", "emit \"Стоматолог.\""},
            {"Ma8", "sex = 2 and card < 4 and mut > 8 and C(3,10) < 2", "emit \"Медицинская сестра,лаборант.\""},
            {"Ma9", "(AL(Mercury) > 0 and L(308) set) or S(Mars) > 0 or (S(Saturn) > 0 and vst(Saturn) = \"BL\")", "gate for rows Ma10 to Ma11"},
            {"Ma10", "S(Moon) < 1 and S(Venus) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for row Ma11"},
            {"Ma11", "anar ≠ Saturn and alc ≠ Venus and alc ≠ Neptune and AL(Mars) > 0 and C(2,8) < 2 and C(3,10) < 4 and abs(E(Saturn)) > 4 and B(Saturn) > 15 and A(Jupiter) > 80 and B(Mercury) > 8", "emit \"Менеджер.\""},
            {"Ma12", "S(Uranus) > 0 and S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Jupiter) < 1 and S(Pluto) < 1", "gate for rows Ma12m to Ma16"},
            {"Ma12m", "sex = 1", "gate for rows Ma13 to Ma15; when false, row Ma16 runs instead"},
            {"Ma13", "anar ≠ Saturn and S(Neptune) < 1 and S(Saturn) < 1 and Sup(Mars) > 4 and Sup(Saturn) > 2 and A(Saturn) > 40 and B(Saturn) > 8", "emit \"Крановщик Стропольщик Лекальщик Литейщик Маркшейдер Машинист Металлург Монтажник Моторист.\""},
            {"Ma14", "K(Uranus) > 5 or S(Uranus) > 1", "gate for row Ma15"},
            {"Ma15", "(AL(Mercury) > 0 and anar ≠ Uranus) or S(Mercury) > 0", "emit \"Авиационные: Авиадиспетчер Бортмеханик Воздухоплаватель Космонавт Лётчик.\""},
            {"Ma16", "n_intellectual < 1 and K(Uranus) > 4 and B(Venus) > 17", "emit \"Cтюардесса.\""},
        },
}};

// Three independent chains: Ju1 to Ju2, Ju3 to Ju5, and Ju6 to Ju9. The first and last cannot both
// speak, since Ju2 needs sig = Jupiter and Ju6 needs sig = Mars. Ju4 both emits and gates, so the
// sentence of Ju5 appears only after that of Ju4. Sup(Jupiter) = 7 is enough for Ju4, but both
// ways through Ju5 want more than 9. Ju8 leaves S(Mars) and S(Pluto) out of its exclusions because
// Ju7 accepts either of them as the reason to go on.
const notation::Table kJupiterBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Jupiter",
    .gate = "aux(Jupiter) > 0 and blord = Jupiter",
    .rows =
        {
            {"Ju1", "AL(Venus) < 1 and S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for row Ju2"},
            {"Ju2", "sig = Jupiter and A(Jupiter) > 60 and C(3,9) > 2 and Sup(Jupiter) > 5 and B(Jupiter) > 6 and K(Jupiter) > 2", "emit \"Юридические профессии.\""},
            {"Ju3", "S(Mercury) > 0 and S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for rows Ju4 to Ju5"},
            {"Ju4", "AL(Mercury) > 0 and anar ≠ Jupiter and anar ≠ Saturn and anar ≠ Mercury and earth > 4.5 and Sup(Jupiter) > 5 and fire < 3", "emit \"Экономические профессии: Аудитор Брокер Бухгалтер Инкассатор Сметчик Снабженец Страховой агент Финансовый консультант Товаровед Трейдер Экономист Экспедитор.\"; then gate for row Ju5"},
            {"Ju5", "(sig = Jupiter and alc = Jupiter and Sup(Jupiter) > 9 and anar ≠ Saturn) or (B(Jupiter) > 17 and Sup(Jupiter) > 9)", "emit \"Банкир Финансист.\""},
            {"Ju6", "sig = Mars", "gate for rows Ju7 to Ju9"},
            {"Ju7", "S(Mars) > 0 or AL(Mars) > 0 or S(Pluto) > 0.1", "gate for rows Ju8 to Ju9"},
            {"Ju8", "S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Jupiter) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for row Ju9"},
            {"Ju9", "sex = 1 and n_police > 7 and C(1,8) > 1 and B(Mars) > 9 and A(Mars) > 45 and msa(Mars) = 1", "emit \"Oхранительные профессии (МЧС,МВД,Вооруженные Силы).\""},
        },
}};

// Sa1 to Sa3 are nested gates that together keep this branch to a Moon significator with low S
// values for seven planets; S(Moon), S(Saturn) and S(Pluto) are not tested. Sa4 only emits and
// gates nothing, so Sa5 is tried whether or not Sa4 spoke. Once Sa3 holds, a chart therefore gets
// the Sa5 sentence for sex = 1 or the Sa6 sentence for sex = 2, with the Sa4 list in front when it
// applies. In Sa4, mut = 9 suffices alone, while mut = 8 also needs card below 2 and n_agriculture
// above 1.
const notation::Table kSaturnBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Saturn",
    .gate = "aux(Saturn) > 0 and blord = Saturn",
    .rows =
        {
            {"Sa1", "sig = Moon", "gate for rows Sa2 to Sa6"},
            {"Sa2", "S(Sun) < 1 and S(Mercury) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Uranus) < 1 and S(Neptune) < 1", "gate for rows Sa3 to Sa6"},
            {"Sa3", "hon < 1 and AL(Mercury) < 1 and S(Venus) < 1", "gate for rows Sa4 to Sa6"},
            {"Sa4", "mut > 8 or (card < 2 and n_agriculture > 1)", "emit \"Работники сельского хозяйства Агроном Ветеринар Животновод Скотник Специалисты по стрижке овец Тракторист Фермер\""},
            {"Sa5", "sex = 1", "emit \"Комбайнер Пастух.\"; when true, no row runs; when false, row Sa6 runs instead"},
            {"Sa6", "sex = 2", "emit \"Доярка Оператор машинного доения.\""},
        },
}};

const notation::Table kUranusBranch{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "Uranus",
    .gate = "aux(Uranus) > 0 and blord = Uranus",
    .rows =
        {
            {"Ur1", "anar ≠ Mercury", "gate for rows Ur2 to Ur5"},
            {"Ur2", "(Sup(Mercury) > 3 and abs(E(Mercury)) > 4 and sg(Uranus) = 8) or (E(Mercury) > 3 and A(Uranus) > 55 and A(Mercury) > 80 and K(Uranus) > 1 and Sup(Mercury) > 4.5)", "gate for row Ur3"},
            {"Ur3", "(A(Mercury) > 70 and B(Mercury) > 6 and C(1,7) > 3 and Sc(1,7) > 2) or (B(Mercury) > 5 and C(1,7) > 2 and Sc(1,7) > 3)", "emit \"Вы зарабатываете на жизнь консультациями(психолог, адвокат, юрист, астролог и т.п.)\"; profession_rule_counter += 1"},
            {"Ur4", "anar ≠ Uranus and n_astrologer > 0 and A(Uranus) > 55", "gate for row Ur5"},
            {"Ur5", "(Sup(R(3)) > 3.5 and Sup(Rm(3)) > 14 and anar ≠ Saturn and hon < 1 and abs(E(Mercury)) > 4 and msa(Mercury) = 1 and msa(Uranus) = 1 and alc = Moon) or (M(Mercury) < 16 and msa(Uranus) = 1 and B(Mercury) > 8 and K(Uranus) > 4 and Sup(Uranus) > 3)", "emit \"Астролог.\""},
            {"Ur6", "sex = 1", "gate for rows Ur7 to Ur15"},
            {"Ur7", "(sg(Uranus) = 3 and K(Mercury) > 2 and Sup(Mercury) > 7 and E(Mercury) > 3 and Sup(Saturn) > 7) or (hon < 4 and anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 8 and A(Uranus) > 55 and B(Mercury) > 5 and A(Mercury) > 48) or (msa(Uranus) = 1 and hon < 5 and n_intellectual > 0 and sg(Uranus) = 4 and A(Uranus) > 50) or (anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 6 and Sup(Mercury) > 4 and abs(K(Uranus)) > 5 and B(Mercury) > 5 and A(Mercury) > 50)", "gate for rows Ur8 to Ur10"},
            {"Ur8", "hon < 2 and Sup(Jupiter) < 3 and mut > 8", "emit \"Продавeц электронной техники\""},
            // Ur7's own sentence, after Ur8 and before Ur9.
            {"Ur7e", "always", "emit \"Электронщик. \""},
            {"Ur9", "E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8", "emit \"Изобретатель.\""},
            {"Ur10", "anar ≠ Uranus and anar ≠ Mercury and abs(E(Saturn)) > 1 and K(Uranus) > 0 and abs(E(Mercury)) > 3.5 and Sup(Uranus) > 2", "emit \"Программист,оператор ЭВМ,математик.\""},
            {"Ur11", "sig = Uranus or (sig = Mercury and S(Uranus) > 0.5)", "gate for rows Ur12 to Ur14"},
            {"Ur12", "(hon < 4 and anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 5 and A(Uranus) > 50 and B(Mercury) > 5 and A(Mercury) > 64) or (hon < 5 and sg(Uranus) = 4 and A(Uranus) > 50 and msa(Uranus) = 1) or (anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 6 and Sup(Mercury) > 4 and abs(K(Uranus)) > 5 and B(Mercury) > 5 and A(Mercury) > 60) or (hon < 4 and card < 8 and E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8 and sg(Uranus) = 4 and A(Uranus) > 55) or (Sup(Mercury) > 3.6 and A(Mercury) > 60 and sg(Uranus) = 6 and B(Mercury) > 7 and abs(K(Uranus)) > 1.5)", "gate for rows Ur13 to Ur14"},
            {"Ur13", "AL(Mercury) > 0.5 or S(Mercury) > 0.5", "emit \"Электронщик,программист,оператор ЭВМ.\"; then gate for row Ur14"},
            {"Ur14", "E(Saturn) > 3 and E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8", "emit \"Изобретатель.\""},
            {"Ur15", "always", "n_intellectual += 1"},
        },
}};

}  // namespace

// Works entirely through the Session: it reads the chart values and the profession mark there, and
// the rows leave their sentences and counters there. When the mark shows that something has been
// emitted, the return comes before any table runs, so the counters stay untouched as well. Each
// branch gate compares blord with a different planet and no row changes blord, so at most one
// branch acts in a call. A matching blord is not enough by itself: an aux score of 0 keeps the
// branch shut, and then nothing is added.
void professions_general_fallback(Session& s) {
    // Read once, on entry: the lines the branches give do not stop the later ones.
    if (s.report.profession_text_length != kProfessionNothingEmitted) return;
    // The gates exclude one another, so the order of this list does not affect the result; the
    // order of rows inside a table does. No carried values are passed to run, unlike in
    // action_lord_mars_professions, so a local must be set and read within one table. Only the
    // Mercury table has one: MeL computes sgn and MeL2 tests it. For pos(sig) = 130, Fix(130 / 30
    // + 1) = Fix(5.33) = 5, which MeL2 accepts; pos(sig) = 100 gives 4, which it rejects. A new
    // branch must be added here to run at all.
    for (const notation::Table* branch :
         {&kSunBranch, &kMoonBranch, &kMercuryBranch, &kVenusBranch, &kMarsBranch, &kJupiterBranch, &kSaturnBranch,
          &kUranusBranch})
        branch->run(s);
}
