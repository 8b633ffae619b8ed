// Forecast lines that more than one text table writes.
//
// The forecast channel writers drop a line equal to the last one their channel
// received, whichever stage wrote it; a line two stages share must therefore be
// byte for byte the same in both, and so it stands here once. Each constant names
// the tables that write it.
#pragma once

namespace forecast_lines {

// --- Shared by the transit texts and the year forecast's other stages ----------------

// Transit Jupiter opposite the Moon; solar Jupiter opposite the Moon; directed
// Jupiter opposite the Moon.
inline constexpr const char* kHardTimeForRealEstate = "Сложное вpемя для опеpаций с недвижимостью.";
// Transit and directed Jupiter opposite Mars.
inline constexpr const char* kDisagreementsWithSuperiors = "Возможны pазногласия с начальством или коллегами, столкновения с конкурентами или властями, юpидические пpоблемы.";
inline constexpr const char* kConflictsFromHaste = "Конфликты могут окружать Bac, т. к. для данного периода характерны неосторожность и поспешность. Особенно, это касается людей импульсивных, склонных к принятию спонтанных решений.";
// Transit and directed Jupiter opposite Saturn.
inline constexpr const char* kCoolingOfPartnership = "Возможно охлаждение в паpтнеpских отношениях, кpитическое пеpеосмысливание их.";
// Transit Saturn conjunct the Moon; directed Saturn conjunct the Moon.
inline constexpr const char* kSadnessAndGloom = "Период грусти и хандры. Трудности в семейной или чувственной жизни.";

// --- Shared by two transit tables -----------------------------------------------------

// Transit Saturn square the Sun (for a woman) and opposite the Sun (for either sex).
inline constexpr const char* kTroubleWithHusband = "Проблемы с супругом.";
// Transit Saturn square and opposite the Moon.
inline constexpr const char* kLifeWithComplications = "В это время многое в жизни может складываться с определенными сложностями.";
// Transit Saturn square and opposite Mercury.
inline constexpr const char* kTripsFallThrough = "Поездки и путешествия могут по тем или иным причинам сорваться.";
inline constexpr const char* kWorkAndLawTroubles = "Вполне реальны проблемы на работе, возможны и некоторые формальные неприятности с законом или его представителями.";
inline constexpr const char* kDepressiveStates = "Возможны депрессивные состояния.";
inline constexpr const char* kBowelsAndBreathing = "Возможны нарушения в работе кишечника и органов дыхания.";
inline constexpr const char* kClumsyInjuries = "Неловкие или неуклюжие действия могут привести к травмам.";
// Transit Saturn square Uranus, on the work and on the health channel.
inline constexpr const char* kCareWithElectricity = "Особую осторожность следует соблюдать при обращении с электричеством, электроприборами и компьютерами.";
// Transit Mars square Jupiter and opposite Mars.
inline constexpr const char* kThefts = "Возможны кражи, ограбления.";
// Transit Mars square Saturn (work channel) and opposite Saturn (health channel).
inline constexpr const char* kDangerToLife = "Может возникнуть опасность для жизни.";
// Transit Mars square and opposite Uranus.
inline constexpr const char* kTheftAndHiddenFacts = "Остерегайтесь краж и мошенничества. Неожиданно могут открыться факты и вредные последствия прежних событий.";
inline constexpr const char* kAvoidExcessActivity = "Избегайте излишней активности, импульсивности, бесцеремонности.";
// Transit Mars opposite Mars, written by two of its rules.
inline constexpr const char* kCautionOnTheRoad = "Без должной осторожности неприятности могут привести к авариям, ущербу и препятствиям, прежде всего в дороге.";

// --- Shared by the solar cusps in the natal houses and other solar-return texts -------

// Solar cusp VIII in natal house IV; the solar Moon in the solar houses.
inline constexpr const char* kLossOfRealEstate = "Потеря недвижимости.";
// The solar Ascendant in natal house V; the texts of the children.
inline constexpr const char* kBirthOfChildren = "Pождение детей.";
// The solar Descendant in natal house XI; the texts of the children.
inline constexpr const char* kBirthOfAChild = "Pождение ребенка.";
// The solar Jupiter on the natal Moon; progressed Jupiter and Saturn; the directed Moon; the
// rectification's directions of the Moon, the Midheaven and the Part of Fortune; the dashas.
inline constexpr const char* kChildBirth = "Рождение ребенка.";
// The solar Moon in solar house V; the directed Venus on a natal cusp.
inline constexpr const char* kLoveRelations = "Любовные отношения.";
// The solar Jupiter on the natal Moon; the directed Jupiter in conjunction.
inline constexpr const char* kLoveOfCompany = "Оно дает любовь к компаниям и может принести друзей и популярность.";
// The solar Moon in solar houses VII and VIII.
inline constexpr const char* kBadYearToStartLawsuit = "Год, неблагоприятный для начала процесса.";
// The solar Sun on the solar Neptune and the solar Moon on the solar Neptune.
inline constexpr const char* kBewareOfAddictions = "Следует опасаться злоупотребления алкоголем, наркотиками, мученичества, зависимых положений или отношений спаситель-жертва.";
// The solar Descendant in natal house V; solar cusp V in natal house VII.
inline constexpr const char* kMarriageOfYourChild = "Брак Вашего ребенка.";
// Solar cusp XII in natal house IV and the solar IC in natal house XII.
inline constexpr const char* kPersecutionAndExile = "Вы можете подвергаться гонениям, можете быть высланы, отторгнуты.";
// Solar cusp XII in natal house IV and the solar IC in natal house XII.
inline constexpr const char* kHomeInConfinement = "Вашим домом могут стать места лишения свободы, спецбольницы и т.п.";
// Solar cusp XII in natal house IV and the solar IC in natal house XII.
inline constexpr const char* kForcedIntoHiding = "Возникновение обстоятельств, при которых Вы вынуждены скрываться, не можете распоряжаться своей собственностью, жильем.";
// Solar cusp XII in natal house IV and the solar IC in natal house XII.
inline constexpr const char* kThreatToHome = "Дому или имуществу могут грозить повреждения, кражи, Вам лично - насильственное лишение жилья.";

// --- Shared by the progressions, the transits and the primary directions ------------

// Progressed Sun and Moon; directed Uranus.
inline constexpr const char* kPeriodOfRomance = "Период романтики и приключений.";
// Progressed Venus; directed Venus.
inline constexpr const char* kGoodYearForArt = "Хороший год для занятия искусством.";
// Progressed Venus; directed Venus.
inline constexpr const char* kSelfishnessPunishedInLove = "Эгоистичность карается страданиями в любви.";
// Progressed Venus; directed Venus.
inline constexpr const char* kLoveAtFirstSight = "Любовь с первого взгляда или успех в обществе.";
// Progressed Venus; directed Venus.
inline constexpr const char* kStudyOfPsychology = "Возможно усиленное изучение психологии.";
// Transit and directed Jupiter.
inline constexpr const char* kLuckInTravel = "Удача в путешествиях.";
// Transit and directed Jupiter.
inline constexpr const char* kCreativeSuccess = "Возможны творческие успехи, превосходящие Ваш обычный уровень.";

// --- Shared by the directed Saturn in conjunction and in opposition ------------------

inline constexpr const char* kTroubleAtHomeAndFamily = "Могут возникать трудности разного рода в доме, семье.";
inline constexpr const char* kTripsMayNotTakePlace = "Поездки и путешествия могут по тем или иным причинам не состояться.";
inline constexpr const char* kBlockedActiveEnergy = "Активная энергия заблокирована: в одних ситуациях может не хватать решительности, в других - выдержки. Сложный пеpиод для пpодвижения.";
inline constexpr const char* kHardYearForMaterialSuccess = "Материальных успехов в этот период ждать сложно. Возможна пpоблемы с налогами.";
// The progressions and the directed planets both write these to the marriage channel.
inline constexpr const char* kMarriageCeremony = "Бракосочетание.";

}  // namespace forecast_lines
