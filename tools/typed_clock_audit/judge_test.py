#!/usr/bin/env python3
"""Tests of the typed-clock audit's judge (tools/typed_clock_audit/judge.py) on
a small fixed time-zone database: its reading of the Zone lines, summer time,
the decree hour, and its verdicts on the notices the program gave for the
births of the issue that found the decree hour told where it had ended."""
import datetime as dt
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import judge as J  # noqa: E402

H = 3600

# Lines of the system's tzdata.zi (2025b), cut to the years the cases need.
TZDATA = """
R R 1981 1984 - Ap 1 0 1 S
R R 1981 1983 - O 1 0 0 -
R R 1984 1995 - S lastSu 2s 0 -
R R 1985 2010 - Mar lastSu 2s 1 S
R R 1996 2010 - O lastSu 2s 0 -
R c 1940 o - Ap 1 2s 1 S
R c 1942 o - N 2 2s 0 -
R c 1943 o - Mar 29 2s 1 S
R c 1943 o - O 4 2s 0 -
R c 1944 1945 - Ap M>=1 2s 1 S
R c 1944 o - O 2 2s 0 -
R IE 1971 o - O 31 2u -1 -
R IE 1972 1980 - Mar Su>=16 2u 0 -
R IE 1972 1980 - O Su>=23 2u -1 -
R IE 1981 ma - Mar lastSu 1u 0 -
R IE 1981 1989 - O Su>=23 1u -1 -
R IE 1990 1995 - O Su>=22 1u -1 -
R IE 1996 ma - O lastSu 1u -1 -
R NA 1994 o - Mar 21 0 -1 WAT
R NA 1994 2017 - S Su>=1 2 0 CAT
R NA 1995 2017 - Ap Su>=1 2 -1 WAT
R M 2013 2018 - O lastSu 3 0 -
R M 2014 2018 - Mar lastSu 2 1 -
R M 2017 o - May 21 3 0 -
R M 2017 o - Jul 2 2 1 -
R M 2018 o - May 13 3 0 -
R M 2018 o - Jun 17 2 1 -
R M 2019 o - May 5 3 -1 -
R M 2019 o - Jun 9 2 0 -
R M 2020 o - Ap 19 3 -1 -
R M 2020 o - May 31 2 0 -
R M 2058 o - F 17 3 -1 -
R M 2058 o - Mar 31 2 0 -
R M 2059 o - F 9 3 -1 -
R M 2059 o - Mar 23 2 0 -
R M 2060 o - F 1 3 -1 -
R M 2060 o - Mar 7 2 0 -
R M 2061 o - Ja 16 3 -1 -
R M 2061 o - F 27 2 0 -
R M 2062 o - Ja 8 3 -1 -
R M 2062 o - F 12 2 0 -
R M 2062 o - D 31 3 -1 -
R M 2063 o - F 4 2 0 -
R M 2063 o - D 16 3 -1 -
R M 2064 o - Ja 27 2 0 -
R M 2064 o - D 7 3 -1 -
R M 2065 o - Ja 11 2 0 -
R M 2065 o - N 22 3 -1 -
R M 2066 o - Ja 3 2 0 -
R u 1942 o - F 9 2 1 W
R u 1945 o - Au 14 23u 1 P
R u 1945 o - S 30 2 0 S
R C 1942 o - F 9 2 1 W
R C 1945 o - Au 14 23u 1 P
R C 1945 o - S 30 2 0 S
R G 1939 o - N Su>=16 2s 0 GMT
R G 1940 o - F Su>=23 2s 1 BST
R G 1941 o - May Su>=2 1s 2 BDST
R G 1941 1943 - Au Su>=9 1s 1 BST
R G 1942 1944 - Ap Su>=2 1s 2 BDST
R G 1944 o - S Su>=16 1s 1 BST
R G 1945 o - Ap M>=2 1s 2 BDST
R G 1945 o - Jul Su>=9 1s 1 BST
R G 1945 1946 - O Su>=2 2s 0 GMT
R G 1946 o - Ap Su>=9 2s 1 BST
R T 1940 o - Jul 1 0 1 S
R T 1940 o - O 6 0 0 -
R T 1940 o - D 1 0 1 S
R T 1941 o - S 21 0 0 -
R B 1949 1952 - D 1 0 1 -
R B 1950 o - Ap 16 1 0 -
R B 1951 1952 - Ap 1 0 0 -
R B 1953 o - Mar 1 0 0 -
R B 1963 o - D 9 0 1 -
R B 1964 o - Mar 1 0 0 -
R B 1965 o - Ja 31 0 1 -
R B 1965 o - Mar 31 0 0 -
R B 1965 o - D 1 0 1 -
R B 1966 1968 - Mar 1 0 0 -
R B 1966 1967 - N 1 0 1 -
R SL 1932 o - D 1 0 0:20 -0040
R SL 1933 1938 - Mar 31 24 0 -01
R SL 1933 1939 - Au 31 24 0:20 -0040
R SL 1939 o - May 31 24 0 -01
R Tr 2005 ma - Mar lastSu 1u 2 +02
R Tr 2004 ma - O lastSu 1u 0 +00
R AN 2008 ma - Ap Su>=1 2s 0 S
R AN 2008 ma - O Su>=1 2s 1 D
Z Europe/Moscow 2:30:17 - LMT 1880
2 - EET 1930 Jun 21
3 R MSK/MSD 1991 Mar 31 2s
2 R EE%sT 1992 Ja 19 2s
3 R MSK/MSD 2011 Mar 27 2s
4 - MSK 2014 O 26 2s
3 - MSK
Z Europe/Vilnius 1:41:16 - LMT 1880
1 - CET 1940 Au 3
3 - MSK 1941 Jun 24
1 c CE%sT 1944 Au
3 R MSK/MSD 1989 Mar 26 2s
2 R EE%sT 1991 S 29 2s
2 - EET
Z Europe/Kaliningrad 1:22 - LMT 1893 Ap
1 - CET 1945 Ap 10
2 - EET 1946 Ap 7
3 R MSK/MSD 1989 Mar 26 2s
2 R EE%sT 2011 Mar 27 2s
3 - %z 2014 O 26 2s
2 - EET
Z Europe/Chisinau 1:55:20 - LMT 1880
2 - EET 1940 Au 15
2 1 EEST 1941 Jul 17
1 c CE%sT 1944 Au 24
3 R MSK/MSD 1990 May 6 2
2 R EE%sT 1992
2 - EET
Z Europe/Kyiv 2:2:4 - LMT 1880
2 - EET 1930 Jun 21
3 - MSK 1941 S 20
1 c CE%sT 1943 N 6
3 R MSK/MSD 1990 Jul 1 2
2 1 EEST 1991 S 29 3
2 - EET
Z Europe/Ulyanovsk 3:13:36 - LMT 1919 Jul 1 0u
3 - %z 1930 Jun 21
4 R %z 1989 Mar 26 2s
3 R %z 1991 Mar 31 2s
2 R %z 1992 Ja 19 2s
3 R %z 2011 Mar 27 2s
4 - %z 2014 O 26 2s
3 - %z 2016 Mar 27 2s
4 - %z
Z Asia/Novosibirsk 5:31:40 - LMT 1919 D 14 6
6 - %z 1930 Jun 21
7 R %z 1991 Mar 31 2s
6 R %z 1992 Ja 19 2s
7 R %z 1993 May 23
6 R %z 2011 Mar 27 2s
7 - %z 2014 O 26 2s
6 - %z 2016 Jul 24 2s
7 - %z
Z Europe/Minsk 1:50:16 - LMT 1880
2 - EET 1930 Jun 21
3 - MSK 1941 Jun 28
1 c CE%sT 1944 Jul 3
3 R MSK/MSD 1990
3 - MSK 1991 Mar 31 2s
2 R EE%sT 2011 Mar 27 2s
3 - %z
Z Asia/Samarkand 4:27:53 - LMT 1924 May 2
4 - %z 1930 Jun 21
5 - %z 1981 Ap
5 1 %z 1981 O
6 - %z 1982 Ap
5 R %z 1992
5 - %z
Z Asia/Tashkent 4:37:11 - LMT 1924 May 2
5 - %z 1930 Jun 21
6 R %z 1991 Mar 31 2
5 R %z 1992
5 - %z
Z Africa/Casablanca -0:30:20 - LMT 1913 O 26
0 M %z 2018 O 28 3
1 M %z
Z Europe/Dublin -0:25:21 - LMT 1880 Au 2
1 - IST 1971 O 31 2u
1 IE IST/GMT
Z Africa/Windhoek 1:8:24 - LMT 1892 F 8
2 - SAST 1990 Mar 21
2 NA %s
Z Europe/Prague 0:57:44 - LMT 1850
1 - CET 1946 D 1 3
1 -1 GMT 1947 F 23 2
1 - CET
Z America/New_York -4:56:2 - LMT 1883 N 18 17u
-5 - EST 1942
-5 u E%sT 1946
-5 - EST
Z Europe/London -0:1:15 - LMT 1847 D
0 G %s 1968 O 27
1 - BST 1971 O 31 2u
0 - GMT
Z America/Blanc-Sablon -3:48:28 - LMT 1884
-4 C A%sT 1970
-4 - AST
Z Europe/Istanbul 1:55:52 - LMT 1880
1:56:56 - IMT 1910 O
2 T EE%sT 1978 Jun 29
3 - %z
Z America/Boa_Vista -4:2:40 - LMT 1914
-4 B %z 1988 S 12
-4 - %z
Z Africa/Freetown -0:53 - LMT 1882
-0:53 - FMT 1913 Jul
-1 SL %s 1939 S 5
-1 - -01 1941 D 6 24
0 - GMT
Z Antarctica/Troll 0 - -00 2005 F 12
0 Tr %s
Z Australia/Sydney 10:4:52 - LMT 1895 F
10 AN AE%sT
L Europe/Kyiv Europe/Uzhgorod
"""

# Made-up zones: savings whose ends fall a day either side of a winter's first and last days,
# in the north (1 December to the last day of February) and in the south (1 June to 31 August).
EDGES = """
R XN 2001 o - D 2 0 1 -
R XN 2002 o - Mar 1 0 0 -
R XN 2002 o - D 1 0 1 -
R XN 2003 o - F 28 2 0 -
R XN 2003 o - D 1 0 1 -
R XN 2004 o - F 29 0 0 -
R XS 2001 o - Jun 1 0 1 -
R XS 2001 o - Au 31 2 0 -
R XS 2002 o - Jun 2 0 1 -
R XS 2002 o - S 1 0 0 -
R XS 2003 o - Jun 1 0 1 -
R XS 2003 o - Au 31 0 0 -
Z Edge/North 0 XN %z
Z Edge/South 0 XS %z
"""

# zone.tab's country and main place of each zone.
TABLES = {
    "Europe/Moscow": ({"RU"}, (55.756, 37.617)), "Europe/Vilnius": ({"LT"}, (54.683, 25.317)),
    "Europe/Kaliningrad": ({"RU"}, (54.717, 20.5)), "Europe/Chisinau": ({"MD"}, (47.0, 28.833)),
    "Europe/Kyiv": ({"UA"}, (50.433, 30.517)), "Europe/Ulyanovsk": ({"RU"}, (54.333, 48.4)),
    "Europe/Minsk": ({"BY"}, (53.9, 27.567)), "Asia/Novosibirsk": ({"RU"}, (55.033, 82.917)),
    "Asia/Tashkent": ({"UZ"}, (41.333, 69.3)),
    "Asia/Samarkand": ({"UZ"}, (39.667, 66.8)),
    "Africa/Casablanca": ({"MA"}, (33.65, -7.583)), "Europe/Dublin": ({"IE"}, (53.333, -6.25)),
    "Africa/Windhoek": ({"NA"}, (-22.567, 17.1)), "Europe/Prague": ({"CZ"}, (50.083, 14.433)),
    "America/New_York": ({"US"}, (40.714, -74.006)), "America/Blanc-Sablon": ({"CA"}, (51.417, -57.117)),
    "Europe/London": ({"GB"}, (51.508, -0.125)),
    "Europe/Istanbul": ({"TR"}, (41.017, 28.967)), "America/Boa_Vista": ({"BR"}, (2.817, -60.667)),
    "Africa/Freetown": ({"SL"}, (8.5, -13.25)), "Antarctica/Troll": ({"AQ"}, (-72.011, 2.535)),
    "Australia/Sydney": ({"AU"}, (-33.867, 151.217)),
    "Edge/North": (set(), (45.0, 0.0)), "Edge/South": (set(), (-45.0, 0.0)),
}

DB = J.Database(TZDATA + EDGES, TABLES)
JUDGE = J.Judge(DB)


def truth(zone, when, place=None):
    lat, lon = place or TABLES[DB.canonical(zone)][1]
    return JUDGE.truth(zone, lat, lon, dt.datetime(*when))


def zone_text(hours):
    return ("+" if hours > 0 else "") + ("%d" % hours if hours == int(hours) else "%d:%02d" % (
        hours, round(abs(hours) % 1 * 60)))


def notice(when, clock, typed, summer=False, decree=False, decree_summer=False):
    """A notice in the program's words of today (71e7498), as the issue quotes them."""
    date = dt.datetime(*when)
    text = "%s в %s время в месте рождения %s на %d часа (%s%s)." % (
        date.strftime("%d.%m.%Y"), date.strftime("%H:%M"),
        "опережало гринвичское" if clock > 0 else "отставало от гринвичского", abs(clock), zone_text(clock),
        ", летнее время" if summer else "")
    text += " В поле «Разница с Гринвичем» (вкладка «Личный») указан пояс %s" % zone_text(typed)
    if decree:
        text += (" — номер часового пояса места рождения, а часы там опережали поясное время на час "
                 "(декретное время)") + (", летом — еще на час." if decree_summer else ".")
    else:
        text += "."
    return text + " Гороскоп рассчитан по указанному поясу."


class Reading(unittest.TestCase):
    def test_the_clocks_as_zic_compiles_the_lines(self):
        cases = [
            # A line that begins after its rule's switch back counts from standard time.
            ("Africa/Casablanca", (2019, 1, 15, 12, 0), 1, "regular"),
            ("Africa/Casablanca", (2019, 5, 15, 12, 0), 0, "regular"),
            # A line that ends where the rule's summer begins: no switch of the clock.
            ("Europe/Moscow", (1991, 3, 31, 2, 30), 3, "regular"),
            ("Europe/Moscow", (2014, 10, 26, 1, 30), 4, "doubled"),
            ("Europe/Moscow", (2011, 3, 27, 2, 30), 4, "skipped"),
            ("Europe/Kyiv", (1991, 1, 15, 12, 0), 3, "regular"),
            ("Europe/Uzhgorod", (1991, 1, 15, 12, 0), 3, "regular"),
            ("Europe/Dublin", (2017, 1, 15, 12, 0), 0, "regular"),
        ]
        for zone, when, clock, kind in cases:
            with self.subTest(zone=zone, when=when):
                t = truth(zone, when)
                self.assertEqual((t.clock / H, t.kind), (clock, kind))


class Summer(unittest.TestCase):
    def test_summer_time_and_the_standard(self):
        cases = [
            # A saving through a whole winter is no summer time.
            ("Europe/Chisinau", (1941, 1, 15, 12, 0), False, 2),
            ("Europe/Chisinau", (1940, 9, 15, 12, 0), False, 2),
            ("Europe/Kyiv", (1991, 1, 15, 12, 0), False, 2),
            ("Europe/Kyiv", (1990, 7, 15, 12, 0), False, 2),
            ("Europe/Vilnius", (1942, 1, 15, 12, 0), False, 1),
            ("America/New_York", (1943, 7, 15, 12, 0), False, -5),
            ("Europe/London", (1945, 1, 15, 12, 0), False, 0),
            # One that does not is: an hour over such a saving, and the same
            # saving again where it runs through no winter (Britain's summer
            # of 1945 after its last double summer).
            ("Europe/London", (1945, 5, 15, 12, 0), True, 0),
            ("Europe/London", (1945, 8, 15, 12, 0), True, 0),
            ("Europe/London", (1946, 8, 15, 12, 0), True, 0),
            ("Europe/Moscow", (1991, 7, 15, 12, 0), True, 2),
            ("Europe/Vilnius", (1943, 7, 15, 12, 0), True, 1),
            # Morocco keeps +1 from 28 October 2018: no summer time, Ramadan below it.
            ("Africa/Casablanca", (2020, 1, 15, 12, 0), False, 1),
            ("Africa/Casablanca", (2019, 1, 15, 12, 0), False, 1),
            ("Africa/Casablanca", (2019, 5, 15, 12, 0), False, 1),
            ("Africa/Casablanca", (2018, 7, 15, 12, 0), True, 0),
            # Negative savings through whole winters: the winter clock is the standard.
            ("Europe/Dublin", (2017, 7, 15, 12, 0), True, 0),
            ("Europe/Dublin", (2017, 1, 15, 12, 0), False, 0),
            ("Africa/Windhoek", (2000, 1, 15, 12, 0), True, 1),
            ("Africa/Windhoek", (2000, 7, 15, 12, 0), False, 1),
            ("Africa/Windhoek", (2019, 1, 15, 12, 0), False, 2),
            # Prague's winter of 1946-47 on GMT runs through no whole winter.
            ("Europe/Prague", (1947, 1, 15, 12, 0), False, 1),
            # A whole winter by the dates the saving's clock showed: from 0 h of 1 December (the
            # clocks to 1 h), or from 1 November, to 0 h of 1 March (back to 23 h of 28 February)
            # or later. The summer before such a winter is summer time.
            ("Europe/Istanbul", (1941, 1, 15, 12, 0), False, 2),
            ("Europe/Istanbul", (1940, 8, 15, 12, 0), True, 2),
            ("America/Boa_Vista", (1950, 1, 15, 12, 0), False, -4),
            ("America/Boa_Vista", (1953, 2, 28, 12, 0), False, -4),
            ("America/Boa_Vista", (1966, 1, 15, 12, 0), False, -4),
            ("America/Boa_Vista", (1967, 1, 15, 12, 0), False, -4),
            ("Africa/Freetown", (1933, 1, 15, 12, 0), False, -1),
            # From 2 December: the winter's first day missed.
            ("Edge/North", (2002, 1, 15, 12, 0), True, 0),
            # To 2 h of 28 February: its last day held.
            ("Edge/North", (2003, 1, 15, 12, 0), False, 0),
            # To 0 h of 29 February 2004: its last day missed.
            ("Edge/North", (2004, 1, 15, 12, 0), True, 0),
            # The south: 1 June to 2 h of 31 August holds; from 2 June, or to 0 h of 31 August, not.
            ("Edge/South", (2001, 7, 15, 12, 0), False, 0),
            ("Edge/South", (2002, 7, 15, 12, 0), True, 0),
            ("Edge/South", (2003, 7, 15, 12, 0), True, 0),
        ]
        for zone, when, summer, standard in cases:
            with self.subTest(zone=zone, when=when):
                t = truth(zone, when)
                self.assertEqual((t.summer, t.standard / H), (summer, standard))


class FarYears(unittest.TestCase):
    def test_open_rules_are_followed_as_far_as_the_births_go(self):
        # Sydney's history read first as far as the years of the births before, then asked of 2045.
        DB.history("Australia/Sydney")
        cases = [("Australia/Sydney", (2045, 7, 15, 12, 0), 10, False),
                 ("Australia/Sydney", (2045, 1, 15, 12, 0), 11, True),
                 ("Australia/Sydney", (2099, 12, 31, 12, 0), 11, True)]
        # Troll's two hours from March to October run through each southern winter.
        cases += [("Antarctica/Troll", (year, 7, 15, 12, 0), 2, False) for year in range(2041, 2071)]
        cases += [("Antarctica/Troll", (year, 1, 15, 12, 0), 0, False) for year in (2041, 2070)]
        for zone, when, clock, summer in cases:
            with self.subTest(zone=zone, when=when):
                t = truth(zone, when)
                self.assertEqual((t.clock / H, t.summer), (clock, summer))


class AskedBefore(unittest.TestCase):
    """A verdict is the history's, not that of the births asked before it or of how far the rules
    were followed for them: Morocco's Ramadan of 2063-64 (and those of 2060-65), cut open where
    the rules of a 2061 birth were once followed no further, ran through a whole winter for the
    judge, which then held every Moroccan summer from 2018 on as summer time over +0."""

    CASES = [((2020, 1, 15, 12, 0), 1, False, 1), ((2020, 7, 15, 12, 0), 1, False, 1),
             ((2061, 1, 20, 12, 0), 0, False, 1), ((2061, 7, 15, 12, 0), 1, False, 1)]

    def verdicts(self, database, births, zone="Africa/Casablanca"):
        judge = J.Judge(database)
        out = {}
        for when in births:
            t = judge.truth(zone, *TABLES[zone][1], dt.datetime(*when))
            out[when] = (t.clock / H, t.summer, t.standard / H)
        return out

    def test_a_birth_judged_alone_and_after_others(self):
        for when, clock, summer, standard in self.CASES:
            for before in [[], [(2061, 7, 15, 12, 0)], [(2061, 1, 20, 12, 0), (2100, 7, 15, 12, 0)]]:
                with self.subTest(when=when, before=before):
                    got = self.verdicts(J.Database(TZDATA + EDGES, TABLES), before + [when])[when]
                    self.assertEqual(got, (clock, summer, standard))

    def test_a_later_birth_judged_after_an_earlier_one(self):
        # The rules are followed past each birth judged, not only past the first: Sydney's, kept
        # as far as a birth of 2020 needs them (to 2040), would leave the winter of 2045 on the
        # summer clock of October 2040.
        cases = [((2045, 7, 15, 12, 0), 10, False, 10), ((2045, 1, 15, 12, 0), 11, True, 10)]
        for when, clock, summer, standard in cases:
            for before in [[], [(2020, 7, 15, 12, 0)]]:
                with self.subTest(when=when, before=before):
                    got = self.verdicts(J.Database(TZDATA + EDGES, TABLES), before + [when], "Australia/Sydney")[when]
                    self.assertEqual(got, (clock, summer, standard))

    def test_the_rules_followed_to_any_year(self):
        # The clock, summer time and standard of the 15th of four months of each year up to
        # FOLLOW_PAST years before the last year followed, against the rules followed to 2100.
        def seasons(history, year, month):
            i = history.locate(J.local_seconds(dt.datetime(year, month, 15, 12)))[0]
            return history.periods[i].clock, history.summer[i], history.standard[i]

        lines = DB.zones["Africa/Casablanca"]
        far = J.ZoneHistory("Africa/Casablanca", lines, DB.rules, horizon=2100)
        for horizon in range(2057, 2070):
            h = J.ZoneHistory("Africa/Casablanca", lines, DB.rules, horizon=horizon)
            wrong = [(year, month, seasons(h, year, month), seasons(far, year, month))
                     for year in range(2019, horizon - J.FOLLOW_PAST + 1) for month in (1, 2, 7, 12)
                     if seasons(h, year, month) != seasons(far, year, month)]
            with self.subTest(horizon=horizon):
                self.assertEqual(wrong[:3], [])


class DecreeHour(unittest.TestCase):
    def test_where_the_decree_hour_held_over_the_typed_belt(self):
        cases = [
            # The republic had left Moscow time, and its belt was 2.
            ("Europe/Vilnius", (1990, 1, 15, 12, 0), 1, "false"),
            ("Europe/Vilnius", (1990, 1, 15, 12, 0), 2, "false"),
            ("Europe/Vilnius", (1985, 1, 15, 12, 0), 2, "true"),
            ("Europe/Vilnius", (1985, 1, 15, 12, 0), 1, "false"),
            ("Europe/Vilnius", (1942, 1, 15, 12, 0), 0, "false"),
            ("Europe/Kaliningrad", (1945, 7, 15, 12, 0), 1, "false"),
            ("Europe/Kaliningrad", (1960, 7, 15, 12, 0), 2, "true"),
            ("Europe/Kaliningrad", (2000, 1, 15, 12, 0), 1, "false"),
            # Moscow's clocks in Moldova, written as a saving.
            ("Europe/Chisinau", (1941, 1, 15, 12, 0), 2, "true"),
            ("Europe/Kyiv", (1991, 1, 15, 12, 0), 1, "false"),
            ("Europe/Kyiv", (1991, 1, 15, 12, 0), 2, "false"),
            # The moments of the lines' ends, not dates.
            ("Europe/Moscow", (2014, 10, 26, 0, 30), 3, "false"),
            ("Europe/Moscow", (2014, 10, 26, 2, 30), 2, "true"),
            ("Europe/Moscow", (1991, 3, 31, 0, 30), 2, "true"),
            ("Europe/Moscow", (1991, 3, 31, 2, 30), 2, "false"),
            ("Europe/Moscow", (2011, 3, 27, 0, 30), 2, "true"),
            ("Asia/Novosibirsk", (1991, 3, 31, 0, 30), 6, "true"),
            ("Asia/Novosibirsk", (2014, 10, 26, 0, 30), 6, "false"),
            ("Asia/Novosibirsk", (2000, 1, 15, 12, 0), 5, "false"),
            ("Europe/Moscow", (2012, 1, 15, 12, 0), 3, "false"),
            ("Europe/Kaliningrad", (2012, 1, 15, 12, 0), 2, "false"),
            ("Asia/Tashkent", (1991, 5, 15, 12, 0), 5, "false"),
            ("Europe/Minsk", (1985, 1, 15, 12, 0), 2, "true"),
            # Before the decree, and where the zone left no doubt.
            ("Europe/Moscow", (1930, 6, 20, 12, 0), 1, "false"),
            ("Asia/Tashkent", (1960, 1, 15, 12, 0), 5, "true"),
            # No line ends the decree's years here: they end at 02:00 of its standard time.
            ("Asia/Samarkand", (1991, 3, 31, 1, 30), 4, "true"),
        ]
        for zone, when, belt, expected in cases:
            with self.subTest(zone=zone, when=when, belt=belt):
                self.assertEqual(JUDGE.decree(truth(zone, when), belt * H), expected)

    def test_what_the_history_leaves_open_is_unjudgeable(self):
        cases = [
            # Ulyanovsk fell to +2 with the abolition and rose to Moscow's +3 in
            # 1992: belt 2 with the decree hour, or its belt 3 of 1930 without.
            ("Europe/Ulyanovsk", (2000, 1, 15, 12, 0), 2),
            # An hour above the belt after the abolition, outside Russia.
            ("Europe/Minsk", (2015, 1, 15, 12, 0), 2),
            ("Asia/Samarkand", (1991, 4, 15, 12, 0), 4),
            # A winter two hours above the belt, its belt not known.
            ("Asia/Samarkand", (1982, 1, 15, 12, 0), 5),
        ]
        for zone, when, belt in cases:
            with self.subTest(zone=zone, when=when):
                self.assertTrue(JUDGE.decree(truth(zone, when), belt * H).startswith("unjudgeable"))


class Verdicts(unittest.TestCase):
    """The notices of today's program for the births of the issue, judged."""

    def test_the_issues_births(self):
        klaipeda, uzhhorod, lviv = (55.717, 21.117), (48.617, 22.3), (49.833, 24.017)
        cases = [
            ("Europe/Vilnius", klaipeda, (1990, 1, 15, 12, 0), 1, notice((1990, 1, 15, 12, 0), 2, 1, decree=True),
             {"true clock", "false decree"}),
            ("Europe/Vilnius", klaipeda, (1985, 1, 15, 12, 0), 2, notice((1985, 1, 15, 12, 0), 3, 2),
             {"true clock", "missing decree"}),
            ("Europe/Vilnius", klaipeda, (1985, 1, 15, 12, 0), 2, notice((1985, 1, 15, 12, 0), 3, 2, decree=True),
             {"true clock", "true decree"}),
            ("Europe/Moscow", None, (2014, 10, 26, 0, 30), 3, notice((2014, 10, 26, 0, 30), 4, 3, decree=True),
             {"true clock", "false decree"}),
            ("Europe/Moscow", None, (1991, 3, 31, 0, 30), 2, notice((1991, 3, 31, 0, 30), 3, 2),
             {"true clock", "missing decree"}),
            ("Europe/Moscow", None, (1991, 3, 31, 2, 30), 2, notice((1991, 3, 31, 2, 30), 3, 2, summer=True),
             {"true clock, summer"}),
            ("Asia/Novosibirsk", None, (1991, 3, 31, 0, 30), 6, notice((1991, 3, 31, 0, 30), 7, 6),
             {"true clock", "missing decree"}),
            ("Europe/Moscow", None, (2011, 3, 27, 0, 30), 2, notice((2011, 3, 27, 0, 30), 3, 2),
             {"true clock", "missing decree"}),
            ("Europe/Chisinau", None, (1941, 1, 15, 12, 0), 2, notice((1941, 1, 15, 12, 0), 3, 2, summer=True),
             {"false summer", "missing decree"}),
            ("Europe/Chisinau", None, (1941, 1, 15, 12, 0), 2, notice((1941, 1, 15, 12, 0), 3, 2, decree=True),
             {"true clock", "true decree"}),
            ("Europe/Kyiv", lviv, (1991, 1, 15, 12, 0), 2, notice((1991, 1, 15, 12, 0), 3, 2, summer=True),
             {"false summer"}),
            ("Europe/Kyiv", lviv, (1991, 1, 15, 12, 0), 2, notice((1991, 1, 15, 12, 0), 3, 2),
             {"true clock"}),
            ("Europe/Uzhgorod", uzhhorod, (1991, 1, 15, 12, 0), 1,
             notice((1991, 1, 15, 12, 0), 3, 1, summer=True, decree=True, decree_summer=True),
             {"false summer", "false decree"}),
            ("Africa/Casablanca", None, (2020, 1, 15, 12, 0), 0, notice((2020, 1, 15, 12, 0), 1, 0, summer=True),
             {"false summer"}),
            ("Africa/Casablanca", None, (2019, 1, 15, 12, 0), 0, notice((2019, 1, 15, 12, 0), 1, 0),
             {"true clock"}),
            ("Europe/Dublin", None, (2017, 7, 15, 12, 0), 0, notice((2017, 7, 15, 12, 0), 1, 0, summer=True),
             {"true clock, summer"}),
            # A saving from 0 h of 1 December kept through the winter: no summer word; the summer
            # before it has one.
            ("Europe/Istanbul", None, (1941, 1, 15, 12, 0), 2, notice((1941, 1, 15, 12, 0), 3, 2, summer=True),
             {"false summer"}),
            ("Europe/Istanbul", None, (1941, 1, 15, 12, 0), 2, notice((1941, 1, 15, 12, 0), 3, 2),
             {"true clock"}),
            ("Europe/Istanbul", None, (1940, 8, 15, 12, 0), 2, notice((1940, 8, 15, 12, 0), 3, 2),
             {"false summer"}),
            ("America/Boa_Vista", None, (1966, 1, 15, 12, 0), -4, notice((1966, 1, 15, 12, 0), -3, -4),
             {"true clock"}),
            # Past the years the rules were once followed to.
            ("Australia/Sydney", None, (2045, 7, 15, 12, 0), 10, "", {"silent"}),
            ("Australia/Sydney", None, (2045, 7, 15, 12, 0), 11, "", {"missing clock"}),
            ("Antarctica/Troll", None, (2060, 7, 15, 12, 0), 0, notice((2060, 7, 15, 12, 0), 2, 0),
             {"true clock"}),
            # A clock told where the program should have been silent, and silence where it should not.
            ("Europe/Moscow", None, (2000, 1, 15, 12, 0), 3, "", {"silent"}),
            ("Europe/Moscow", None, (2000, 1, 15, 12, 0), 4, "", {"missing clock"}),
        ]
        for zone, place, when, typed, text, expected in cases:
            with self.subTest(zone=zone, when=when, typed=typed, text=text[:40]):
                t = truth(zone, when, place)
                self.assertEqual({v for v, _ in J.judge_birth(JUDGE, t, typed * H, [text] if text else [])}, expected)

    def test_the_zone_line_the_look_up_gave(self):
        def line(stdoff, rules, until):
            return (stdoff * H, rules, None if until is None else J.local_seconds(dt.datetime(*until)))

        cases = [
            # After the zone's last switch of the clock, the line in force still.
            ("America/Blanc-Sablon", (1960, 1, 15, 12, 0), line(-4, "-", None), "false line"),
            ("America/Blanc-Sablon", (1960, 1, 15, 12, 0), line(-4, "C", (1970, 1, 1)), "true line"),
            ("Asia/Tashkent", (1991, 11, 8, 12, 0), line(5, "-", None), "false line"),
            ("Asia/Tashkent", (1991, 11, 8, 12, 0), line(5, "R", (1992, 1, 1)), "true line"),
            ("Europe/Moscow", (2014, 10, 26, 0, 30), line(4, "-", (2014, 10, 26, 2)), "true line"),
        ]
        for zone, when, told, expected in cases:
            with self.subTest(zone=zone, when=when, told=told):
                t = truth(zone, when)
                verdicts = {v for v, _ in J.judge_birth(JUDGE, t, t.clock, [], told)}
                self.assertEqual(verdicts, {expected, "silent"})


if __name__ == "__main__":
    unittest.main()
