// Profession sentences that a rule compares.
//
// Some profession rules look at the sentence another rule wrote: the
// programmer's second rule skips when the line just written is the programmer's,
// the emitter counts the bare creative sentence, the category bonuses read the
// last sentence of the profession chapter. A sentence that is written in one
// place and compared in another must be the same bytes in both, so each such
// sentence stands here once, and the rows that write it and the conditions that
// compare it name it: a wording fix changes both together and no decision moves.
//
// Some of them are also written by the rows of the profession notation tables,
// which hold their sentences as written there; for those the constant must stay
// as the notation rows spell it (the corpus's tests hold the two together).
#pragma once

namespace profession_lines {

// --- Compared by the rules that write them, or by the emitter ---------------------

// Written by the programmer rows (and by notation rows); the second programmer
// rule does not write it again right after it, and a last-line bonus reads it.
inline constexpr char kProgrammer[] = "Программист.";
// The bare creative sentences, which the emitter counts as creative and a
// last-line bonus reads; the same words with a full stop are another sentence.
inline constexpr char kCreativeProfession[] = "Творческая профессия";
inline constexpr char kCreativeProfessions[] = "Творческие профессии";
// The creative sentence with its full stop: a second creative rule skips right
// after it.
inline constexpr char kCreativeProfessionSentence[] = "Творческая профессия.";

// --- Read by the last-line bonuses of the category ranking -------------------------

inline constexpr char kTrade[] = "Торговля.";
inline constexpr char kShopWork[] = "Работа в магазине.";
inline constexpr char kSeller[] = "Продавец.";
inline constexpr char kTradeSales[] = "Торговля Продажи.";
inline constexpr char kBusinessman[] = "Бизнесмен.";
inline constexpr char kAstrologer[] = "Астролог.";
inline constexpr char kElectronics[] = "Электроника,техника.";
inline constexpr char kDancer[] = "Tанцовщица.";
inline constexpr char kChoirSinger[] = "Xоровой певец.";
inline constexpr char kChemist[] = "Химик.";
inline constexpr char kMedicalActivity[] = "Деятельность в области медицины.";
inline constexpr char kPathologist[] = "Патологоанатом.";
// The clerk's sentence names the registrar category after it.
inline constexpr char kClerk[] = "Служащий(инспекция,пенсионный фонд,страхование и т.п.).";

// Written by notation rows alone.
inline constexpr char kWorkWithCreativityOrChildren[] = "Профессия может быть связана с творчеством или с детьми:учителя,актеры,тренеры детских спортивных секций и т.д";
inline constexpr char kWelder[] = "Сварщик.";
inline constexpr char kMinisterPresidentOrOfficial[] = "Министр Президент или высокопоставленный чиновник.";
inline constexpr char kTalentedOrganiser[] = "Талантливый организатор,управляющий.";
inline constexpr char kAstrologyEsoterics[] = "Aстрология,эзотерика.";
inline constexpr char kScientist[] = "Ученый.";
inline constexpr char kEngineerMaster[] = "Инженер, мастер.";
inline constexpr char kAccountant[] = "Бухгалтер.";
inline constexpr char kArtistActor[] = "Aртист,актер.";
inline constexpr char kTaxInspector[] = "Налоговый инспектор.";
inline constexpr char kPharmacist[] = "Фармацевт.";
inline constexpr char kMedicineAndHealing[] = "Область деятельности - медицина, оздоровление.";
inline constexpr char kDoctor[] = "Врач.";
inline constexpr char kPsychologist[] = "Психолог.";
inline constexpr char kTelevisionPresenter[] = "Телеведущий.";
inline constexpr char kArmyOfficer[] = "Военный офицер.";
inline constexpr char kStylistHairdresser[] = "Стилист-парикмахер.";
inline constexpr char kMinister[] = "Министр.";

// --- Caught by the first characters a rule compares ------------------------------

// The emitter counts a sentence that begins so as a police sentence, and a
// last-line bonus reads the same beginning.
inline constexpr char kPoliceStem[] = "Полиц";
// A score block reads a rise by one's own strength from the first characters
// of the last sentence: the career rule's sentence begins so.
inline constexpr char kOwnRiseStem[] = "Bозвысится до вел";
inline constexpr char kOwnRise[] = "Bозвысится до великого положения или почестей своими силами.";
// The astrologer of the significator chain, which the astrologer's last-line
// bonus catches by its first characters.
inline constexpr char kChainAstrologer[] = "Астролог, эзотерик и т.п.";

}  // namespace profession_lines
