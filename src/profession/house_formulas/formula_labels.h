// House-pair labels that a rule compares.
//
// The house formulas put a label into a pair's cell (the formula file lists
// them); later formulas, the category scorers and the profession rules test a
// cell for one label. A label written in one place and compared in another must
// be the same bytes in both, so each such label stands here once, named by the
// formula that puts it and every rule that compares it: a wording fix of a label
// changes both together.
//
// Many of them are compared by the rows of the profession notation tables as
// well, which hold their labels as written there; for those the constant must
// stay as the notation rows spell it (the corpus's tests hold the two together).
#pragma once

namespace formula_labels {

// Houses I and II, I and IV, I and V.
inline constexpr char kIPlusII_IncomeFromCraft[] = "I+II доходы от мастерства";
inline constexpr char kIPlusIV[] = "I+IV";
inline constexpr char kIPlusV[] = "I+V";
// Houses I and VI, I and VIII, I and IX.
inline constexpr char kIMinusVI_BadRelationsAtWork[] = "I-VI Плохие отношения с сотрудниками по работе";
inline constexpr char kIMinusVIII[] = "I-VIII";
inline constexpr char kIMinusVIII_Danger[] = "I-VIII формула опасности";
inline constexpr char kIPlusIX_TravelAndSuccess[] = "I+IХ Путешествия, успех в творчестве, спорте или науке";
// Houses I and XII; the triples I, II, IX and I, III, VII.
inline constexpr char kIAndXII[] = "I&XII";
inline constexpr char kIAndXII_Inspiration[] = "I&XII формула вдохновения";
inline constexpr char kIAndIIAndIX[] = "I&II&IX";
inline constexpr char kIAndIIAndIX_SportsTalent[] = "I&II&IX Tалант спортсмена";
inline constexpr char kIAndIIIAndVII_WorkWithClients[] = "I&III&VII Работа с клиентами";

// Houses II and III, with VI and with IX.
inline constexpr char kIIPlusIII[] = "II+III";
inline constexpr char kIIPlusIII_TradeAbility[] = "II+III Способности в торговле";
inline constexpr char kIIPlusIIIAndVI[] = "II+III&VI";
inline constexpr char kIIPlusIIIAndIX[] = "II+III&IX";
inline constexpr char kIIPlusIIIAndIX_Languages[] = "II+III&IX талант к языкам";
// Houses II and V, II and IX, II and XII.
inline constexpr char kIIPlusV[] = "II+V";
inline constexpr char kIIMinusV[] = "II-V";
inline constexpr char kIIPlusV_PublicTalent[] = "II+V Талант, связанный с публичными видами деятельности";
inline constexpr char kIIPlusIX_Scholar[] = "II+IX талант учёного,писателя,исследователя";
inline constexpr char kIIPlusXII_ArtTalent[] = "II+XII Талант, связанный с искусством: любой творческий человек";

// Houses III and IV, with IX and X, and with XII.
inline constexpr char kIIIPlusIV[] = "III+IV";
inline constexpr char kIIIPlusIVAndIXAndX_MentalWork[] = "III+IV&IX&X формула умственной деятельности";
inline constexpr char kIIIPlusIVPlusIXPlusXPlusXII_Doctor[] = "III+IV+IX+X+XII формула врача";
// Houses III and V with VII, III and VIII (with XI), III and IX.
inline constexpr char kIIIPlusVAndVII_Teacher[] = "III+V&VII Талант преподавателя.";
inline constexpr char kIIIPlusVIII_BusinessQualities[] = "III+VIII Прекрасные деловые качества";
inline constexpr char kIIIPlusVIIIAndXI_Money[] = "III+VIII&XI Умение работать с деньгами";
inline constexpr char kIIIPlusIX[] = "III+IX";
inline constexpr char kIIIPlusIX_CreativeSuccess[] = "III+IX Успех в творчестве";
// Houses III and X, III and XI, III and XII.
inline constexpr char kIIIPlusX_IntellectualWork[] = "III+X профессия будет связана с интеллектуальной деятельностью";
inline constexpr char kIIIPlusXI_InventiveMind[] = "III+XI Интуитивно-изобретательный ум";
inline constexpr char kIIIPlusXII_FruitfulCreation[] = "III+XII плодотворное творчество";

// Houses IV and X; its X is the Cyrillic letter, as the notation rows compare
// it.
inline constexpr char kIVMinusX[] = "IV-Х";

// Houses VI and IX, VI and X.
inline constexpr char kVIPlusIX_BigBusiness[] = "VI+IX Крупный бизнес,связанный с импортом,экспортом,внешней торговлей и т.д.";
inline constexpr char kVIPlusX[] = "VI+X";
inline constexpr char kVIPlusX_Leader[] = "VI+X Формула руководителя";

// Houses VIII and XI, VIII and XII.
inline constexpr char kVIIIMinusXI[] = "VIII-XI";
inline constexpr char kVIIIPlusXII[] = "VIII+XII";
inline constexpr char kVIIIMinusXII[] = "VIII-XII";
inline constexpr char kVIIIPlusXII_Healing[] = "VIII+XII формулa лечения";

}  // namespace formula_labels
