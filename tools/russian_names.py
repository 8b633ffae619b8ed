"""Russian spellings of place names that the Russian catalogue does not have.

A name is spelt in Cyrillic by the reading rules of the language it is written
in, chosen by country (and, in Belgium and Canada, by region): Russian
practical transcription for the common Latin orthographies, ICU's transforms
for Chinese pinyin, Japanese romaji, Uzbek Latin and romanised Russian. Words
are transcribed one by one and joined with hyphens, as Russian writes compound
foreign place names ("Сан-Педро-де-Льок"); a word the source writes in lower
case (a particle) stays so. The transcription gets some names wrong; the few
that matter are put right in EXCEPTIONS.

Needs python3-icu (Debian package), used by the generator only.
"""
import re
import unicodedata

import icu

# Names the rules get wrong, as the source spells them.
EXCEPTIONS = {
    "Worcester": "Вустер",
    "Worcester Park": "Вустер-Парк",
    "Leicester": "Лестер",
    "Gloucester": "Глостер",
    "Greenwich": "Гринвич",
    "Norwich": "Норидж",
    "Edinburgh": "Эдинбург",
    "Cambridge": "Кембридж",
    "Liverpool": "Ливерпуль",
    "Adelaide Hills": "Аделаида-Хиллс",
    "Dunedin": "Данидин",
    "Douglas": "Дуглас",
    "Thebes": "Фивы",
    "Pátrai": "Патры",
    "Volos": "Волос",
    "Sparti": "Спарта",
    "Erbil": "Эрбиль",
    "Samarra": "Самарра",
    "Szeged": "Сегед",
    "Xochimilco": "Сочимилько",
    "Xalapa": "Халапа",
    "Oaxaca": "Оахака",
    "Deeside": "Дисайд",
    "Homyel": "Гомель",
}

# Generic words that read better translated than transcribed.
WORDS = {
    "city": "Сити", "district": "", "municipality": "", "new": "Нью", "north": "Норт", "south": "Саут",
    "east": "Ист", "west": "Уэст", "saint": "Сент", "st.": "Сент", "fort": "Форт", "mount": "Маунт",
    "port": "Порт", "lake": "Лейк", "beach": "Бич", "park": "Парк", "springs": "Спрингс",
    "heights": "Хайтс", "falls": "Фолс", "valley": "Валли", "center": "Сентер", "centre": "Сентер",
    "hills": "Хиллс", "grove": "Гроув", "village": "Виллидж", "town": "Таун", "bay": "Бей",
    "island": "Айленд", "river": "Ривер", "green": "Грин", "point": "Пойнт", "creek": "Крик",
    "ridge": "Ридж", "junction": "Джанкшен", "township": "", "and": "и", "of": "оф", "the": "",
}

# Reading rules per language, in ICU's rule syntax, applied to a lower-case word
# with its accents; what they leave in Latin letters the common rules finish.
# Earlier rules win, so longer spellings come first.
V = "[aeiouyáéíóúàèìòùâêîôûäëïöüãõåæøœаеёиоуыэюя]"
C = "[bcdfghjklmnpqrstvwxzçñßбвгджзклмнпрстфхцчшщ]"

RULES = {
    "es": f"""
        lla > лья; lle > лье; lli > льи; llo > льо; llu > лью; ll > ль;
        ña > нья; ñe > нье; ñi > ньи; ño > ньо; ñu > нью; ñ > нь;
        ch > ч; qu > к; gu }} [eiéí] > г; gü > гу; j > х; g }} [eiéí] > х;
        c }} [eiéí] > с; z > с; h > ; ia }} $ > ия; ía }} $ > ия;
        l }} {C} > ль; l }} $ > ль;
        {V} {{ y }} {C} > й; ^ y }} $ > и; y }} $ > й;
    """,
    "pt": f"""
        lha > лья; lhe > лье; lhi > льи; lho > лью; lhu > лью; lh > ль;
        nha > нья; nhe > нье; nhi > ньи; nho > нью; nhu > нью; nh > нь;
        ção > сан; ções > сойнс; ão > ан; ãe > ань; õe > он; ã > ан; õ > он; ç > с;
        ch > ш; qu > к; gu }} [eiéíê] > г; j > ж; g }} [eiéíê] > ж; x > ш;
        c }} [eiéíê] > с; {V} {{ s }} {V} > з; h > ;
        ^ dos $ > дус; ^ das $ > дас; ^ de $ > ди; ^ do $ > ду; os }} $ > ус; o }} $ > у;
        m }} $ > н; ll > лл; l }} {C} > ль; l }} $ > ль; ia }} $ > ия;
    """,
    "fr": f"""
        eaux > о; eau > о; aux }} $ > о; au > о; oin > уэн; oi > уа; ou > у; où > у;
        œu > ё; eu > ё; ai > е; ei > е; ay > ей;
        ille }} {C} > иль; ille }} $ > иль; {V} {{ ill > й; ill }} $ > й; ll > ль;
        ^ les $ > ле; ^ des $ > де; ^ le $ > ле; ^ la $ > ла; ^ de $ > де;
        ch > ш; gn > нь; qu > к; gu }} [eiyéè] > г; g }} [eiyéè] > ж; j > ж;
        c }} [eiyéè] > с; ç > с; ph > ф; th > т; h > ;
        [ae] n }} {C} > ан; [ae] n }} $ > ан; [ae] m }} [bp] > ан;
        [aei] n }} {C} > ен; [aei] n }} $ > ен; o n }} {C} > он; o n }} $ > он;
        {C} {{ es }} $ > ; {C} {{ e }} $ > ; [stxdzp] }} $ > ;
        {V} {{ s }} {V} > з; ^ é > э; ^ è > э; é > е; è > е; ê > е; ë > е; y > и; w > в; un }} {C} > ен; u > ю;
        l }} {C} > ль; l }} $ > ль;
    """,
    "fr_af": f"""
        tch > ч; dj > дж; ou > у; où > у; ch > ш; gn > нь; qu > к; gu }} [eiyéè] > г;
        kh > х; gh > г; j > ж; c }} [eiyéè] > с; ç > с; é > э; è > э;
        [aeiou] {{ e > э; l }} $ > ль;
    """,
    "it": f"""
        sci }} [aou] > ш; sce > ше; sci > ши; sch > ск; chi > ки; che > ке; ch > к; ghi > ги; ghe > ге;
        cia > ча; cio > чо; ciu > чу; ce > че; ci > чи; cc }} [ei] > ч;
        gia > джа; gio > джо; giu > джу; ge > дже; gi > джи; gg }} [ei] > дж;
        glia > лья; glie > лье; glio > льо; gli > льи; gna > нья; gne > нье; gni > ньи; gno > ньо; gn > нь;
        zz > цц; z > ц; h > ; j > й; {V} {{ s }} {V} > з; ll > лл; l }} {C} > ль; ia }} $ > ия;
    """,
    "de": f"""
        tsch > ч; sch > ш; ch > х; ck > к; tz > ц; z > ц; ß > сс;
        ei > ай; ey > ай; ai > ай; eu > ой; äu > ой; ie > и; ä > е; ö > ё; ü > ю;
        ^ sp > шп; ^ st > шт; ^ s }} {V} > з; {V} {{ s }} {V} > з;
        v > ф; w > в; ja > я; je > е; jo > йо; ju > ю; j > й; qu > кв;
        {V} {{ h > ; h > х; ^ e > э;
    """,
    "nl": f"""
        sch > сх; ch > х; g > х; oe > у; ij > ей; ei > ей; ui > ей; ou > ау; au > ау; eu > ё;
        aa > а; ee > е; oo > о; uu > ю; ie > и; ja > я; je > е; jo > йо; ju > ю; j > й;
        w > в; v > в; ck > к; c }} [eiy] > с; ^ e > э;
    """,
    "nordic": f"""
        sj > ш; skj > ш; aa > о; å > о; ä > е; æ > е; ö > ё; ø > ё; ja > я; je > е; jo > йо; ju > ю; j > й;
        ^ y > ю; y > ю; w > в;
    """,
    "tr": f"""
        ç > ч; ş > ш; ğ > г; ı > ы; ö > ё; ü > ю; c > дж; j > ж; ə > э;
        ya > я; ye > е; yu > ю; yo > йо; y > й; x > х; q > г;
    """,
    "uk": f"""
        shch > щ; kh > х; zh > ж; ts > ц; ch > ч; sh > ш; ya > я; ye > е; yi > и; yu > ю;
        iy }} $ > ий; y > и; h > г; \\' > ь;
    """,
    "slav": f"""
        szcz > щ; sz > ш; cz > ч; rz > ж; ch > х; dż > дж; dź > дж; ż > ж; ź > зь; ś > сь; ć > ч; ń > нь;
        ą > он; ę > ен; ó > у; ł > л; w > в; ia > я; ie > е; io > ё; iu > ю;
        č > ч; š > ш; ž > ж; ř > рж; ě > е; ů > у; đ > дж; dž > дж;
        lj > ль; nj > нь; ja > я; je > е; jo > йо; ju > ю; j > й; c > ц; y > ы;
    """,
    "hu": f"""
        dzs > дж; sz > с; zs > ж; cs > ч; gy > дь; ny > нь; ty > ть; ly > й; s > ш; c > ц;
        ő > ё; ö > ё; ű > ю; ü > ю; j > й;
    """,
    "ro": f"""
        ş > ш; ș > ш; ţ > ц; ț > ц; ă > э; â > ы; î > ы;
        che > ке; chi > ки; ce > че; ci > чи; ghe > ге; ghi > ги; ge > дже; gi > джи; j > ж;
        ea > я; ia > я; ie > е; iu > ю;
    """,
    "vi": f"""
        ngh > нг; ng > нг; nh > нь; ph > ф; th > т; tr > ч; ch > ч; gi > з; kh > кх; qu > ку;
        iê > ье; yê > ие; uy > уи; đ > д; d > з; x > с; s > ш; r > з; ư > ы; ơ > о; ô > о; ă > а; â > а; ê > е;
        y > и; c > к; h > х;
    """,
    "ko": f"""
        ch\\' > ч; k\\' > к; t\\' > т; p\\' > п; \\' > ;
        yŏ > ё; yeo > ё; ŏ > о; eo > о; ŭ > ы; eu > ы; ae > э; oe > ве; wi > ви; wa > ва; wo > во;
        ye > е; ya > я; yo > ё; yu > ю; ch > ч; j > чж; sh > с; ng > н;
    """,
    "en": f"""
        ^ ai > эй; ^ ay > эй;
        ville }} $ > вилл; field }} $ > филд; ford }} $ > форд; wood }} $ > вуд; worth }} $ > уэрт;
        borough }} $ > боро; burgh }} $ > боро; bury }} $ > бери; ham }} $ > хэм; shire }} $ > шир;
        ton }} $ > тон; land }} $ > ленд; stone }} $ > стон; mouth }} $ > мут; wick }} $ > ик;
        tion > шн; igh > ай; ough > о; tch > ч; dge > дж; ck > к; wh > у;
        woo > ву; wor > уор; wo > во; wa > уо; we > уэ; wi > уи; wy > уай; aw > о; ow }} $ > оу; ow > ау; w > в;
        ee > и; ea > и; oo > у; ou > ау; ay > ей; ey }} $ > и; ey > ей; ai > ей; oa > о;
        ce }} $ > с; ge }} $ > дж; ie }} $ > и; {C} {{ e }} $ > ; er }} $ > ер; j > дж; a }} r > а;
        ^ y }} {V} > й; y }} $ > и; x > кс;
    """,
    "indic": f"""
        chh > чх; kh > кх; gh > гх; jh > джх; th > тх; dh > дх; ph > пх; bh > бх; sh > ш; ch > ч;
        aa > а; ee > и; oo > у; ai > ай; au > ау; j > дж; w > в; v > в;
        ^ y }} {V} > й; ^ e > э;
    """,
    "arabic": f"""
        kh > х; gh > г; sh > ш; dh > з; th > с; ch > ч; j > дж; q > к; w > в; ḩ > х; ḥ > х;
        ţ > т; ş > с; ẕ > з; ḑ > д; ẖ > х; ‘ > ; ʻ > ; ʿ > ;
        ^ el $ > эль; ^ al $ > эль; ^ e > э;
    """,
    "malay": f"""
        sy > ш; ny > нь; ng > нг; kh > х; c > ч; j > дж; y > й; e > е; w > в;
    """,
    "mg": f"""
        ts > ц; j > дз; o > у; ô > о; y }} $ > и; y > и;
    """,
}

# What the language rules leave in Latin letters: generic readings close to
# Russian practical transcription (and to the reverse of BGN romanisation).
COMMON = f"""
    shch > щ; sch > ш; tch > ч; zh > ж; kh > х; sh > ш; ch > ч; ts > ц; ph > ф; th > т; gh > г;
    dzh > дж; dj > дж; ck > к; qu > кв;
    {V} {{ ya > я; {V} {{ ye > е; {V} {{ yu > ю; {V} {{ yo > йо;
    ^ ya > я; ^ ye > е; ^ yo > йо; ^ yu > ю; ^ yi > йи;
    {V} {{ y > й; y }} {V} > й; y > и;
    ja > джа; j > дж;
    {V} {{ e > э; ^ e > э; e > е;
    c }} [eiy] > с; c > к; q > к; x > кс; w > в; h > х;
    a > а; b > б; d > д; f > ф; g > г; i > и; k > к; l > л; m > м; n > н; o > о; p > п;
    r > р; s > с; t > т; u > у; v > в; z > з;
    [\\'’‘ʻʼ`´] > ;
"""

# The language of the names of each country; others take the common rules only.
LANGUAGE_OF_COUNTRY = {}
for lang, codes in {
    "es": "ES MX AR CO VE PE CL CU EC GT BO HN SV NI CR PA DO PR UY PY GQ PH",
    "pt": "BR PT AO MZ CV GW ST TL",
    "fr": "FR LU MC HT GP MQ RE GF YT NC PF PM",
    "fr_af": "DZ MA TN CI SN ML BF NE TD CM CD CG GA BJ TG GN CF MR DJ KM BI RW",
    "it": "IT SM VA",
    "de": "DE AT LI CH",
    "nl": "NL SR ZA",
    "nordic": "SE NO DK FI IS",
    "tr": "TR",
    "slav": "PL CZ SK HR RS SI BA ME",
    "hu": "HU",
    "ro": "RO",
    "vi": "VN",
    "ko": "KR KP",
    "en": "US GB CA AU NZ IE JM TT BS BB GU VI BM",
    "indic": "IN PK BD NP LK TH KH LA MM BT",
    "arabic": "AE SA EG IQ SY JO LB YE OM KW QA BH LY SD SS IR AF PS IL SO ER",
    "malay": "ID MY BN SG",
    "mg": "MG",
    "pinyin": "CN TW",
    "romaji": "JP",
    "uzbek": "UZ",
    "uk": "UA",
    "russian": "RU BY KZ KG TJ TM AZ AM GE MD LT LV EE",
}.items():
    for code in codes.split():
        LANGUAGE_OF_COUNTRY[code] = lang

# Regions whose names follow another language than their country's.
LANGUAGE_OF_REGION = {("CA", "Quebec"): "fr", ("BE", "Flanders"): "nl", ("BE", "Wallonia"): "fr",
                      ("BE", "Brussels Capital"): "fr"}

# Letters of the Uzbek and other Cyrillic alphabets, as Russian writes them.
CYRILLIC_TO_RUSSIAN = str.maketrans({"қ": "к", "Қ": "К", "ғ": "г", "Ғ": "Г", "ҳ": "х", "Ҳ": "Х", "ў": "у",
                                     "Ў": "У", "ә": "а", "Ә": "А", "ө": "ё", "Ө": "Ё", "ү": "ю", "Ү": "Ю",
                                     "ң": "н", "Ң": "Н", "і": "и", "І": "И", "є": "е", "Є": "Е", "ї": "и",
                                     "Ї": "И", "ґ": "г", "Ґ": "Г"})

# Letters without a decomposition into a base letter and accents.
PLAIN_LETTERS = str.maketrans({"ß": "ss", "ø": "o", "æ": "ae", "œ": "oe", "ł": "l", "đ": "d", "ð": "d",
                               "þ": "th", "ı": "i", "ħ": "h", "ə": "a", "ŀ": "l"})

VIETNAMESE_TONES = "\u0300\u0301\u0303\u0309\u0323"

LATIN = re.compile(r"[A-Za-z\u00C0-\u024F\u1E00-\u1EFF]")
APOSTROPHES = re.compile(r"[’‘ʻʼ`´]")


def _rules(name, text):
    return icu.Transliterator.createFromRules(name, text, icu.UTransDirection.FORWARD)


def strip_accents(text):
    """Latin letters without their accents; Cyrillic letters (й, ё) stay as they are."""
    out = []
    for ch in unicodedata.normalize("NFC", text.translate(PLAIN_LETTERS)):
        if LATIN.match(ch) or unicodedata.combining(ch):
            ch = "".join(c for c in unicodedata.normalize("NFD", ch) if not unicodedata.combining(c))
        out.append(ch)
    return "".join(out)


class Russifier:
    def __init__(self):
        self.language = {lang: _rules(lang, text) for lang, text in RULES.items()}
        self.common = _rules("common", COMMON)
        self.pinyin = icu.Transliterator.createInstance("zh_Latn_PINYIN-ru")
        self.romaji = icu.Transliterator.createInstance("ja_Latn-ru")
        self.uzbek = icu.Transliterator.createInstance("uz_Latn-uz_Cyrl")
        self.russian = icu.Transliterator.createInstance("Latin-Russian/BGN")
        self.fallback = icu.Transliterator.createInstance("Latin-Cyrillic")

    def word(self, word, lang):
        """One word, lower case in, lower case out."""
        if word in WORDS and lang != "romaji":
            return WORDS[word].lower()
        if lang == "pinyin":
            text = self.pinyin.transliterate(word.replace("'", ""))
        elif lang == "romaji":
            text = self.romaji.transliterate(word)
        elif lang == "uzbek":
            text = self.uzbek.transliterate(word.replace("'", "ʻ")).translate(CYRILLIC_TO_RUSSIAN)
        elif lang == "russian":
            # In romanised Russian the apostrophe is the soft sign.
            text = self.russian.transliterate(word.replace("'", "ь"))
        elif lang in self.language:
            text = self.language[lang].transliterate(word)
        else:
            text = word
        text = self.common.transliterate(strip_accents(text))
        if LATIN.search(text):
            text = strip_accents(self.fallback.transliterate(text))
        return text.translate(CYRILLIC_TO_RUSSIAN)

    def name(self, latin, country, region=""):
        """The Russian spelling of a place name written in Latin letters."""
        if latin in EXCEPTIONS:
            return EXCEPTIONS[latin]
        lang = LANGUAGE_OF_REGION.get((country, region), LANGUAGE_OF_COUNTRY.get(country, ""))
        text = APOSTROPHES.sub("'", unicodedata.normalize("NFC", latin))
        text = re.sub(r"\s*\([^)]*\)", "", text).strip() or text  # "(Kreis 1)" and the like
        if lang == "vi":
            # The tones are not written in Russian; the vowels' own marks stay.
            text = unicodedata.normalize("NFC", "".join(
                ch for ch in unicodedata.normalize("NFD", text) if ch not in VIETNAMESE_TONES))
            text = text.removeprefix("Thanh Phô ")  # "city of"
        words = []
        for piece in re.split(r"[\s\-]+", text):
            if not piece:
                continue
            elided = re.match(r"([dl])'(.+)", piece, re.IGNORECASE)
            if elided and lang in ("fr", "fr_af", "it"):
                # d'Ornon, l'Isle: the elided article, then the word with its own capital.
                article = {"d": "д’", "l": "л’"}[elided.group(1).lower()]
                rest = self.word(elided.group(2).lower(), lang)
                words.append(capitalised(article, piece[0]) + capitalised(rest, elided.group(2)[0]))
                continue
            shown = self.word(piece.lower().strip(".,"), lang)
            if shown:
                words.append(capitalised(shown, piece[0]))
        if lang == "vi":
            # Vietnamese names are written as one word in Russian.
            return "".join(w if i == 0 else w.lower() for i, w in enumerate(words))
        return "-".join(words)


def capitalised(word, source_initial):
    """The word with a capital where the source word has one."""
    return word[:1].upper() + word[1:] if source_initial.isupper() else word


def has_latin(text):
    return bool(LATIN.search(text))
