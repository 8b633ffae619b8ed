#!/usr/bin/env python3
"""Audit what Vortanel tells of the clock of births typed by hand.

Draws births across the world and 1845-2030 (places of the shipped city table,
and places near the main places of the time-zone database's zones), types each
with a zone of some kind (the place's clock, its standard time, its hour belt,
an hour off, a zone with minutes, any other), runs the program's notices for
them (the `typed_clock_claims` program, built beside the tests) and checks every
claim a notice makes against the system's time-zone database, read here on its
own: the clocks from the binary zone files through Python's zoneinfo, the
standard offset of each period from the Zone lines and Rules of tzdata.zi. A
second part sweeps the months in which the clocks or the standard offset of a
former-Soviet zone changed, at the zone's main place.

What counts as true:
- the clock told is the one the zone files give for the local time (a time the
  clocks skipped counts as after the switch, one they passed twice as its first
  pass); "летнее время" is told exactly when the clock stood above the standard
  offset that tz states for the period: the Zone line's STDOFF, or, where the
  period's saving is negative or lies between two periods of negative saving of
  the same Zone line (Ireland since 1971, Namibia 1994-2017, Morocco's Ramadan),
  the lower clock;
- a place's own mean time is told only before its zone took standard time, as
  four minutes a degree of its longitude;
- of a birth before 1970 more than 25 km from its zone's main place nothing but
  its own mean time may be told (the database keeps only the main place's
  history);
- the hour-belt sentence ("декретное время") is true where the decree time
  held (in the Soviet Union from 21 June 1930, the Baltic republics and
  Moldova from 1940, to 31 March 1991; in a zone of Russia alone from 19
  January 1992 to 27 March 2011 and from 26 October 2014), the Zone line in
  force is a Soviet one (it began on or after 21 June 1930 and has no rule, a
  saving of its own or the rule Moscow's line has from that day), and the
  zone typed is that line's STDOFF less an hour, which is the place's hour
  belt: its longitude's, or the standard its zone kept the day before 21 June
  1930 where it took the decree hour on that day;
- a birth at a local time the clocks skipped or passed twice is told so;
- where the place's clock is known and differs from the zone typed, the program
  speaks; where it tells the clock and the zone typed was the belt under the
  decree time, it says so too (a "belt untold" where not).

Births within a day of a change of Zone line, or of the bounds of a span of
negative saving, are left out of the standard-offset checks (the reading here
places those changes only to the day).

A third part types births where the belt sentence is hardest: Kaliningrad
every month of 1945-1946 (Poland's rules, then Moscow time from 7 April 1946),
and every Soviet line of the former-Soviet zones whose belt (its STDOFF less
the decree hour) is not the one of 1930, at the zone's main place.

The notices of a build before the wording of 2026-12 (switch notices that
called summer time a belt) are read too, so that a build can be audited
before and after a change.

Usage:
  tools/typed_clock_audit/audit.py [--claims build/typed_clock_claims]
                                   [--births 900] [--seed 1] [--list 40]
Prints the figures, and the first LIST false claims.
"""
import argparse
import datetime as dt
import math
import os
import random
import re
import sqlite3
import subprocess
import sys
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ZONEINFO = "/usr/share/zoneinfo"
UTC = dt.timezone.utc
SOVIET = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT", "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"}
# Soviet from this date: the Baltic republics and Moldova joined in 1940.
SOVIET_FROM = {"EE": dt.date(1940, 8, 6), "LV": dt.date(1940, 8, 5), "LT": dt.date(1940, 8, 3),
               "MD": dt.date(1940, 6, 28)}
DECREE = dt.date(1930, 6, 21)
MAIN_PLACE_KM = 25

# ---------------------------------------------------------------- tzdata.zi

MONTHS = ["january", "february", "march", "april", "may", "june", "july", "august", "september",
          "october", "november", "december"]
WEEKDAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]


def by_prefix(word, names):
    found = [i for i, n in enumerate(names) if n.startswith(word.lower())]
    if len(found) != 1:
        raise ValueError("not a name: " + word)
    return found[0]


def seconds_of(text):
    """'-0:25:21', '2', '1:00', '25' -> seconds."""
    sign = -1 if text.startswith("-") else 1
    parts = [int(p) for p in text.lstrip("-+").split(":")]
    while len(parts) < 3:
        parts.append(0)
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def time_of(text):
    """An AT or UNTIL time: seconds and its clock ('w', 's' or 'u')."""
    clock = "w"
    if text and text[-1] in "wsugz":
        clock = {"w": "w", "s": "s", "u": "u", "g": "u", "z": "u"}[text[-1]]
        text = text[:-1]
    return (seconds_of(text) if text and text != "-" else 0), clock


def day_of(year, month, day):
    """'lastSu', 'Su>=8', 'Sa<=25', '21' -> a date (it may leave the month)."""
    if day.startswith("last"):
        wd = by_prefix(day[4:], WEEKDAYS)
        last = (dt.date(year + (month == 12), month % 12 + 1, 1) - dt.timedelta(days=1))
        return last - dt.timedelta(days=(last.weekday() - wd) % 7)
    for op in (">=", "<="):
        if op in day:
            name, n = day.split(op)
            wd = by_prefix(name, WEEKDAYS)
            base = dt.date(year, month, 1) + dt.timedelta(days=int(n) - 1)
            if op == ">=":
                return base + dt.timedelta(days=(wd - base.weekday()) % 7)
            return base - dt.timedelta(days=(base.weekday() - wd) % 7)
    return dt.date(year, month, 1) + dt.timedelta(days=int(day) - 1)


class Line:
    def __init__(self, fields):
        self.stdoff = seconds_of(fields[0])
        self.rules = fields[1]
        self.since = None  # the line before's until: naive local datetime, its clock
        self.until = None  # naive local datetime, its clock
        if len(fields) > 3:
            u = fields[3:]
            year = int(u[0])
            month = by_prefix(u[1], MONTHS) + 1 if len(u) > 1 else 1
            day = day_of(year, month, u[2]) if len(u) > 2 else dt.date(year, month, 1)
            secs, clock = time_of(u[3]) if len(u) > 3 else (0, "w")
            self.until = (dt.datetime(day.year, day.month, day.day) + dt.timedelta(seconds=secs), clock)

    def until_utc(self):
        """The end as an instant, to within the saving (a wall-clock UNTIL read as standard time)."""
        if not self.until:
            return None
        local, clock = self.until
        return (local - dt.timedelta(seconds=0 if clock == "u" else self.stdoff)).replace(tzinfo=UTC)


class TzData:
    def __init__(self, path=os.path.join(ZONEINFO, "tzdata.zi")):
        self.zones, self.links, self.rules = {}, {}, {}
        current = None
        with open(path, encoding="utf-8") as f:
            for raw in f:
                fields = raw.split()
                if not fields or fields[0].startswith("#"):
                    continue
                if fields[0] == "R":
                    self.rules.setdefault(fields[1], []).append(fields[2:])
                    current = None
                elif fields[0] == "L":
                    self.links[fields[2]] = fields[1]
                    current = None
                elif fields[0] == "Z":
                    current = self.zones.setdefault(fields[1], [])
                    current.append(Line(fields[2:]))
                else:
                    current.append(Line(fields))
                    current[-1].since = current[-2].until

    def lines(self, zone):
        return self.zones[self.links.get(zone, zone)]

    def rule_switches(self, name, upto=2100):
        """(naive local datetime, its clock, save seconds) of each switch of a rule set, in order."""
        out = []
        for r in self.rules.get(name, []):
            first = int(r[0])
            last = first if r[1] in ("o", "only") else (upto if r[1] in ("ma", "max") else int(r[1]))
            month = by_prefix(r[3], MONTHS) + 1
            secs, clock = time_of(r[5])
            save = seconds_of(r[6])
            for y in range(first, min(last, upto) + 1):
                d = day_of(y, month, r[4])
                out.append((dt.datetime(d.year, d.month, d.day) + dt.timedelta(seconds=secs), clock, save))
        out.sort(key=lambda s: s[0])
        return out

    def line_at(self, zone, instant):
        """The Zone line in force at an instant, its start and end (instants, to within the saving),
        and whether the instant lies within a day of either."""
        start = None
        for line in self.lines(zone):
            end = line.until_utc()
            if end is None or instant < end:
                near = any(b is not None and abs(instant - b) < dt.timedelta(days=1) for b in (start, end))
                return line, start, end, near
            start = end
        raise AssertionError("no line")

    def negative_span(self, line, start, end, instant):
        """Whether the instant lies between two periods of negative saving of the line's rules
        (within the line), the negative saving, and whether it lies within a day of such a bound."""
        if line.rules == "-" or re.match(r"^-?\d", line.rules) or line.rules not in self.rules:
            return False, 0, False
        switches = [(l - dt.timedelta(seconds=0 if c == "u" else line.stdoff)).replace(tzinfo=UTC)
                    for l, c, _ in self.rule_switches(line.rules)]
        saves = [s for _, _, s in self.rule_switches(line.rules)]
        inside = [(t, s) for t, s in zip(switches, saves) if (start is None or t >= start) and (end is None or t < end)]
        negatives = [i for i, (_, s) in enumerate(inside) if s < 0]
        if not negatives:
            return False, 0, False
        # From the first switch to a negative saving to the first switch after the last one.
        begin = inside[negatives[0]][0]
        after = negatives[-1] + 1
        finish = inside[after][0] if after < len(inside) else end
        near = any(b is not None and abs(instant - b) < dt.timedelta(days=1) for b in (begin, finish))
        within = begin <= instant and (finish is None or instant < finish)
        return within, inside[negatives[0]][1], near


# ---------------------------------------------------------------- zone tables

def angle(text, degree_digits):
    sign = -1 if text[0] == "-" else 1
    d = text[1:]
    deg = int(d[:degree_digits])
    rest = d[degree_digits:]
    minutes = int(rest[:2]) if rest else 0
    secs = int(rest[2:4]) if len(rest) > 2 else 0
    return sign * (deg + minutes / 60 + secs / 3600)


def zone_tables():
    """zone name -> (countries, (lat, lon)) from zone1970.tab, then zone.tab."""
    out = {}
    for table in ("zone1970.tab", "zone.tab"):
        with open(os.path.join(ZONEINFO, table), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                codes, place, zone = line.rstrip("\n").split("\t")[:3]
                split = max(place.rfind("+"), place.rfind("-"))
                where = (angle(place[:split], 2), angle(place[split:], 3))
                countries, main = out.get(zone, (set(), None))
                out[zone] = (countries | set(codes.split(",")), main or where)
    return out


def km(a, b):
    r = math.radians
    dlat, dlon = r(b[0] - a[0]), r(b[1] - a[1])
    h = math.sin(dlat / 2) ** 2 + math.cos(r(a[0])) * math.cos(r(b[0])) * math.sin(dlon / 2) ** 2
    return 2 * 6371 * math.asin(min(1, math.sqrt(h)))


# ---------------------------------------------------------------- truth

class Truth:
    pass


def clock_at(zone, local):
    """The clock at a naive local time: (offset seconds, kind, other side's offset, LMT)."""
    z = zoneinfo.ZoneInfo(zone)
    a, b = local.replace(tzinfo=z, fold=0), local.replace(tzinfo=z, fold=1)
    oa, ob = a.utcoffset().total_seconds(), b.utcoffset().total_seconds()
    if oa == ob:
        return oa, "regular", oa, a.tzname() == "LMT"
    if oa > ob:  # passed twice: the first pass counts
        return oa, "doubled", ob, a.tzname() == "LMT"
    return ob, "skipped", oa, b.tzname() == "LMT"  # skipped: after the switch


def minutes(seconds):
    return round(seconds / 60)


class World:
    def __init__(self):
        self.tz = TzData()
        self.tables = zone_tables()

    def standard(self, zone, local, clock):
        """The standard offset tz states at the local time (seconds), summer time, and whether the
        reading here is too coarse for it (within a day of a change)."""
        instant = (local - dt.timedelta(seconds=clock)).replace(tzinfo=UTC)
        line, start, end, near = self.tz.line_at(zone, instant)
        save = clock - line.stdoff
        if save < 0:
            return clock, False, near
        within, negative, near_span = self.tz.negative_span(line, start, end, instant)
        if save == 0 and within:
            return clock + negative, True, near or near_span
        return line.stdoff, save > 0, near or near_span

    def belt_of_1930(self, zone):
        """The standard the zone kept before 21 June 1930 where it took the decree hour that day
        (hours); None elsewhere."""
        before = self.standard_of_day(zone, dt.datetime(1930, 6, 19, 12))
        after = self.standard_of_day(zone, dt.datetime(1930, 6, 23, 12))
        if before is not None and after is not None and after == before + 3600:
            return before / 3600
        return None

    def belt(self, zone, longitude):
        """The hour belt of a place of the zone as of 1930 (hours)."""
        before = self.belt_of_1930(zone)
        return before if before is not None else round(longitude / 15)

    def soviet_rules(self):
        """The rules of Moscow's Zone line from the decree of 21 June 1930."""
        line, _, _, _ = self.tz.line_at("Europe/Moscow", dt.datetime(1930, 6, 22, 12, tzinfo=UTC))
        return line.rules

    def soviet_line(self, line):
        """Whether a Zone line began on or after 21 June 1930 with no rule, a saving of its own or
        Moscow's rule."""
        return (line.since is not None and line.since[0].date() >= DECREE and
                (line.rules in ("-", self.soviet_rules()) or re.match(r"^-?\d", line.rules) is not None))

    def line_belt(self, zone, local, clock):
        """The STDOFF less the decree hour of the Soviet line in force (hours); None under another line."""
        instant = (local - dt.timedelta(seconds=clock)).replace(tzinfo=UTC)
        line, _, _, _ = self.tz.line_at(zone, instant)
        return (line.stdoff - 3600) / 3600 if self.soviet_line(line) else None

    def standard_of_day(self, zone, local):
        clock, _, _, _ = clock_at(zone, local)
        std, _, near = self.standard(zone, local, clock)
        return None if near else std

    def decree_possible(self, zone, date):
        countries = self.tables.get(zone, (set(), None))[0]
        if date >= dt.date(1991, 3, 31):
            return countries == {"RU"} and (dt.date(1992, 1, 19) <= date < dt.date(2011, 3, 27) or
                                            date >= dt.date(2014, 10, 26))
        if date < DECREE:
            return False
        return any(c in SOVIET and date >= SOVIET_FROM.get(c, DECREE) for c in countries)

    def truth(self, zone, lat, lon, local, typed):
        t = Truth()
        t.zone = zone
        t.clock, t.kind, t.other, t.lmt = clock_at(zone, local)
        t.own_mean = round(lon * 4) * 60
        main = self.tables.get(zone, (set(), None))[1]
        t.km = km((lat, lon), main) if main else float("inf")
        t.knowable = t.lmt or local.year >= 1970 or t.km <= MAIN_PLACE_KM
        if t.lmt:
            t.standard, t.summer, t.coarse = t.clock, False, False
        else:
            t.standard, t.summer, t.coarse = self.standard(zone, local, t.clock)
        t.belt = None if t.lmt else self.line_belt(zone, local, t.clock)
        place_belts = {round(lon / 15), self.belt_of_1930(zone)}
        t.decree = (t.belt is not None and self.decree_possible(zone, local.date())
                    and minutes(t.standard) == round(t.belt * 60) + 60 and t.belt in place_belts)
        t.belt_true = t.decree and minutes(typed) == round(t.belt * 60)
        # What the program should compare the zone typed with.
        t.told_clock = t.own_mean if t.lmt else t.clock
        return t


# ---------------------------------------------------------------- claims

ZONE = r"([+-]?\d+(?::\d\d)?)"
CLOCK = re.compile(r"время в месте рождения (?:опережало|отставало|совпадало)[^()]*\(" + ZONE +
                   r"(, летнее время)?\)")
OWN = re.compile(r"по местному среднему времени, которое[^()]*\(" + ZONE + r"\)")
BELT = "(декретное время)"
BELT_SUMMER = "летом — еще на час"
# The switch notices in the words of today, and of the builds before 2026-12.
SKIPPED = re.compile("часы (?:перевели|переводили) вперед")
DOUBLED = re.compile("часы (?:перевели|переводили) назад")
SWITCH_TYPED = re.compile(r"(?:по указанной разнице с Гринвичем " + ZONE + r": так шли часы (до|после) перевода|"
                          r"по указанному поясу " + ZONE + r", действовавшему (до|после) перевода часов)")
SWITCH_BOTH = re.compile(r"[Дд]о перевода (?:часы там шли по " + ZONE + r", после — по " + ZONE +
                         r"|часов там действовал пояс " + ZONE + r", после — " + ZONE + ")")


def groups(match):
    """The groups of whichever wording matched."""
    return [g for g in match.groups() if g is not None]


def zone_seconds(text):
    sign = -1 if text.startswith("-") else 1
    h, _, m = text.lstrip("+-").partition(":")
    return sign * (int(h) * 3600 + int(m or 0) * 60)


def judge(t, typed, notices, local):
    """A list of (category, why) for one birth."""
    text = " ".join(n for n in notices if not n.startswith("Часов") and "карту часовых поясов" not in n)
    verdicts = []
    clock_claim, own_claim = CLOCK.search(text), OWN.search(text)
    skipped_told = SKIPPED.search(text) is not None
    switch_told = skipped_told or DOUBLED.search(text) is not None
    if own_claim:
        ok = t.lmt and abs(zone_seconds(own_claim.group(1)) - t.own_mean) <= 30
        verdicts.append(("true own mean time" if ok else "false", "own mean time " + own_claim.group(1)))
    if switch_told:
        ok = t.knowable and not t.lmt and (skipped_told == (t.kind == "skipped")) and t.kind != "regular"
        for m in SWITCH_TYPED.finditer(text):
            zone, side = groups(m)
            before = t.other if t.kind == "skipped" else t.clock
            after = t.clock if t.kind == "skipped" else t.other
            ok = ok and minutes(zone_seconds(zone)) == minutes(typed) and \
                minutes(typed) == minutes(before if side == "до" else after)
        for m in SWITCH_BOTH.finditer(text):
            first, second = groups(m)
            before = t.other if t.kind == "skipped" else t.clock
            after = t.clock if t.kind == "skipped" else t.other
            ok = ok and minutes(zone_seconds(first)) == minutes(before) and \
                minutes(zone_seconds(second)) == minutes(after)
        verdicts.append(("true switch" if ok else "false", "clock switch at the birth time"))
    if clock_claim:
        c = zone_seconds(clock_claim.group(1))
        summer = bool(clock_claim.group(2))
        why = "clock " + clock_claim.group(1) + (" summer" if summer else "")
        if not t.knowable or t.lmt:
            verdicts.append(("false", why + ": not known for the place then"))
        elif t.kind != "regular" and not switch_told:
            verdicts.append(("false", why + ": the clocks were switched at that time, not said"))
        elif abs(c - t.clock) > 30:
            verdicts.append(("false", why + ": the clock was " + str(t.clock / 3600)))
        elif t.coarse:
            verdicts.append(("coarse", why))
        elif summer != t.summer:
            verdicts.append(("false", why + ": summer time " + ("was" if t.summer else "was not") +
                             " kept (standard " + str(t.standard / 3600) + ")"))
        else:
            verdicts.append(("true clock, summer" if summer else "true clock", why))
    if BELT in text:
        if t.coarse:
            verdicts.append(("coarse", "belt"))
        elif t.belt_true and ((BELT_SUMMER in text) == t.summer):
            verdicts.append(("true belt", "belt"))
        else:
            verdicts.append(("false belt", "belt sentence: belt %s, standard %s, summer %s, decree %s" %
                             (t.belt, t.standard / 3600, t.summer, t.decree)))
    elif clock_claim and t.belt_true and not t.coarse:
        verdicts.append(("belt untold", "the zone typed was the belt %s under the decree time" % t.belt))
    if not clock_claim and not own_claim and not switch_told:
        speak = t.knowable and (minutes(typed) != minutes(t.told_clock) or (t.kind != "regular" and not t.lmt))
        if speak and t.kind != "regular" and minutes(typed) == minutes(t.told_clock):
            verdicts.append(("missed switch", "the clocks were switched at that time"))
        elif speak:
            verdicts.append(("wrongly silent", "the clock was %s" % (t.told_clock / 3600)))
        else:
            verdicts.append(("rightly silent", ""))
    return verdicts


# ---------------------------------------------------------------- drawing

REGIONS = ["former USSR", "Europe", "Americas", "Asia", "Australia", "Africa"]


def region_of(zone, tables):
    countries = tables.get(zone, (set(), None))[0]
    if countries & SOVIET:
        return "former USSR"
    head = zone.split("/")[0]
    return {"Europe": "Europe", "America": "Americas", "Asia": "Asia", "Australia": "Australia",
            "Africa": "Africa"}.get(head)


def cities(tables):
    db = sqlite3.connect(os.path.join(ROOT, "data", "NewDB.sqlite"))
    by_region = {r: [] for r in REGIONS}
    for name, sg, sm, dg, dm, tz in db.execute(
            "SELECT gorod, sg, sm, dg, dm, tz FROM goroda WHERE tz <> '' AND id_un >= 7113"):
        region = region_of(tz, tables)
        if region:
            lat = sg + math.copysign(sm, sg if sg else sm) / 60
            lon = dg + math.copysign(dm, dg if dg else dm) / 60
            by_region[region].append((name, lat, lon, tz))
    return by_region


def offset_place(rng, lat, lon, km_away):
    bearing = rng.uniform(0, 2 * math.pi)
    dlat = km_away * math.cos(bearing) / 111.2
    dlon = km_away * math.sin(bearing) / (111.2 * max(0.2, math.cos(math.radians(lat))))
    return lat + dlat, lon + dlon


def zone_boxes(offset_seconds):
    """The hours and minutes boxes as a user types a zone: the minutes carry the sign only at 0 hours."""
    total = round(offset_seconds / 60)
    h, m = divmod(abs(total), 60)
    sign = -1 if total < 0 else 1
    if h == 0:
        return "0", str(sign * m)
    return str(sign * h), str(m)


def typed_kinds(world, zone, lat, lon, local, rng):
    clock, kind, other, lmt = clock_at(zone, local)
    std = clock if lmt else world.standard(zone, local, clock)[0]
    belt = world.belt(zone, lon) * 3600
    line_belt = None if lmt else world.line_belt(zone, local, clock)
    choices = {
        "clock": clock, "standard": std, "clock-1": clock - 3600, "clock+1": clock + 3600,
        "belt": belt, "belt+1": belt + 3600, "other side": other,
        "line belt": belt if line_belt is None else line_belt * 3600,
        "minutes": rng.choice([19800, 20700, 34200, -12600, -1800, 16200, 7260]),
        "own mean": round(lon * 4) * 60, "any": rng.randint(-12, 14) * 3600,
    }
    name = rng.choice(sorted(choices))
    return name, max(-14 * 3600, min(14 * 3600, round(choices[name] / 60) * 60))


def switch_times(zone, year):
    """Local times in the year at which the zone's clock changed: the hour after each change."""
    z = zoneinfo.ZoneInfo(zone)
    out = []
    t = dt.datetime(year, 1, 1, tzinfo=UTC)
    prev = t.astimezone(z).utcoffset()
    while t.year == year:
        n = t + dt.timedelta(days=1)
        off = n.astimezone(z).utcoffset()
        if off != prev:
            lo, hi = t, n
            while hi - lo > dt.timedelta(minutes=1):
                mid = lo + (hi - lo) / 2
                if mid.astimezone(z).utcoffset() == prev:
                    lo = mid
                else:
                    hi = mid
            out.append((hi, prev.total_seconds(), off.total_seconds()))
        prev, t = off, n
    return out


def draw(world, count, rng):
    by_region = cities(world.tables)
    births = []
    per = count // len(REGIONS)
    for region in REGIONS:
        for _ in range(per):
            name, lat, lon, zone = rng.choice(by_region[region])
            births.append(("city", region, name, lat, lon, zone))
    # Near the main places, where the history before 1970 is known, and just out of it.
    mains = [(z, m) for z, (c, m) in world.tables.items() if m and region_of(z, world.tables)]
    for i in range(count // 4):
        zone, main = rng.choice(mains)
        away = rng.choice([0, 5, 12, 20, 30, 60])
        lat, lon = offset_place(rng, main[0], main[1], away)
        births.append(("main place %d km" % away, region_of(zone, world.tables), zone, lat, lon, zone))
    out = []
    for kind, region, name, lat, lon, zone in births:
        year = rng.choice([rng.randint(1845, 2030), rng.randint(1900, 2030), rng.randint(1920, 1995)])
        month, day = rng.randint(1, 12), rng.randint(1, 28)
        local = dt.datetime(year, month, day, rng.randint(0, 23), rng.randint(0, 59))
        if rng.random() < 0.15:  # at a switch of the clocks
            for _ in range(6):
                switches = switch_times(zone, rng.randint(1916, 2030))
                if switches:
                    at, before, after = rng.choice(switches)
                    lo = at + dt.timedelta(seconds=min(before, after))
                    local = (lo + dt.timedelta(seconds=abs(after - before) / 2)).replace(tzinfo=None, second=0,
                                                                                         microsecond=0)
                    break
        out.append((kind, region, name, lat, lon, zone, local))
    return out


def soviet_sweep(world):
    """The main place of each former-Soviet zone, the 15th at noon of each month in which its clock
    or its Zone line changed and of the month after, 1924-2030."""
    out = []
    for zone, (countries, main) in sorted(world.tables.items()):
        if not countries & SOVIET or not main or zone not in world.tz.zones:
            continue
        months = set()
        for year in range(1924, 2031):
            for at, _, _ in switch_times(zone, year):
                months.add((at.year, at.month))
        for line in world.tz.lines(zone):
            if line.until and 1924 <= line.until[0].year <= 2030:
                months.add((line.until[0].year, line.until[0].month))
        for y, m in sorted(months):
            for yy, mm in ((y, m), (y + (m == 12), m % 12 + 1)):
                out.append(("sweep", "former USSR", zone, main[0], main[1], zone, dt.datetime(yy, mm, 15, 12)))
    return out


def belt_births(world):
    """Kaliningrad at its main place on the 15th at noon of each month of 1945-1946, and either
    side of 7 April 1946; and at the main place of each former-Soviet zone, the 15th of January
    and of July of each year of each Soviet line whose belt is not the zone's of 1930 (up to
    2030)."""
    out = []

    def birth(zone, main, when):
        out.append(("belt", "former USSR", zone, main[0], main[1], zone, when))

    kaliningrad = world.tables["Europe/Kaliningrad"][1]
    for y in (1945, 1946):
        for m in range(1, 13):
            birth("Europe/Kaliningrad", kaliningrad, dt.datetime(y, m, 15, 12))
    for d in (6, 8):
        birth("Europe/Kaliningrad", kaliningrad, dt.datetime(1946, 4, d, 12))
    for zone, (countries, main) in sorted(world.tables.items()):
        if not countries & SOVIET or not main or zone not in world.tz.zones:
            continue
        before = world.belt_of_1930(zone)
        for line in world.tz.lines(zone):
            if not world.soviet_line(line) or (line.stdoff - 3600) / 3600 == before:
                continue
            start = line.since[0]
            end = line.until[0] if line.until else dt.datetime(2031, 1, 1)
            for y in range(start.year, min(end.year, 2030) + 1):
                for m in (1, 7):
                    when = dt.datetime(y, m, 15, 12)
                    if start <= when < end:
                        birth(zone, main, when)
    return out


# ---------------------------------------------------------------- running

def run_claims(program, rows):
    lines = []
    for i, (lat, lon, local, boxes, _) in enumerate(rows):
        lines.append("%d %.6f %.6f %d %d %d %d %d %s %s" % (i, lat, lon, local.year, local.month, local.day,
                                                              local.hour, local.minute, boxes[0], boxes[1]))
    done = subprocess.run([program], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    out = {}
    for line in done.stdout.splitlines():
        fields = line.split("\t")
        out[int(fields[0])] = (fields[1], fields[2:])
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--claims", default=os.path.join(ROOT, "build", "typed_clock_claims"))
    p.add_argument("--births", type=int, default=900)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--list", type=int, default=40)
    args = p.parse_args()
    rng = random.Random(args.seed)
    world = World()

    for part, births in (("births", draw(world, args.births, rng)), ("sweep", soviet_sweep(world)),
                         ("belts", belt_births(world))):
        rows, typed_names = [], []
        if part == "births":
            for b in births:
                name, typed = typed_kinds(world, b[5], b[3], b[4], b[6], rng)
                typed_names.append(name)
                rows.append((b[3], b[4], b[6], zone_boxes(typed), typed))
        else:
            expanded = []
            for b in births:
                clock, _, _, _ = clock_at(b[5], b[6])
                std = world.standard(b[5], b[6], clock)[0]
                belt = world.belt(b[5], b[4]) * 3600
                typed_zones = {belt, clock - 3600, std - 3600}
                line_belt = world.line_belt(b[5], b[6], clock)
                if part == "belts":
                    typed_zones.add(round(b[4] / 15) * 3600)
                if line_belt is not None:
                    typed_zones.add(line_belt * 3600)
                for typed in sorted(typed_zones):
                    expanded.append(b)
                    typed = round(typed / 60) * 60
                    rows.append((b[3], b[4], b[6], zone_boxes(typed), typed))
            births = expanded
        claims = run_claims(args.claims, rows)
        counts, listed, regions, years, kinds = {}, [], {}, [], set()
        for i, b in enumerate(births):
            kind, region, name, lat, lon, zone, local = b
            area, notices = claims[i]
            if area == "-":
                counts["no area"] = counts.get("no area", 0) + 1
                continue
            boxes, typed = rows[i][3], rows[i][4]
            t = world.truth(area, lat, lon, local, typed)
            regions[region] = regions.get(region, 0) + 1
            years.append(local.year)
            if part == "births":
                kinds.add(typed_names[i])
            for verdict, why in judge(t, typed, notices, local):
                counts[verdict] = counts.get(verdict, 0) + 1
                if verdict in ("false", "false belt", "wrongly silent", "missed switch", "belt untold") and \
                        len(listed) < args.list:
                    listed.append("%s: %s (%s) %.3f %.3f %s typed %s %s — %s\n    %s" % (
                        verdict, name, area, lat, lon, local.strftime("%d.%m.%Y %H:%M"), boxes[0], boxes[1], why,
                        " | ".join(notices)))
        print("== %s: %d (%s), years %d-%d%s" % (
            part, len(births), ", ".join("%s %d" % r for r in sorted(regions.items())), min(years), max(years),
            ", typed zones: " + ", ".join(sorted(kinds)) if kinds else ""))
        for k in ("false", "false belt", "wrongly silent", "missed switch", "belt untold"):
            counts.setdefault(k, 0)
        for k in sorted(counts):
            print("  %-20s %d" % (k, counts[k]))
        for line in listed:
            print("  " + line)


if __name__ == "__main__":
    sys.exit(main())
