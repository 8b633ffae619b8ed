"""The judge of the typed-clock audit: what was true of a place's clock.

It reads the time-zone database's source text (tzdata.zi) on its own, as zic
compiles it, into the periods of each zone (each with its Zone line, its
standard offset and its saving), and decides from the history of each zone's
standard, never from the program's rule:

- summer time is a positive saving that does not run through a whole winter
  (December to February, June to August in the southern hemisphere) under one
  Zone line; a saving kept through a whole winter (Moldova 1940-41 "2 1
  EEST", Ukraine 1990-91, the United States' War Time, Britain's and the
  occupied countries' war years) is no summer time;
- a stretch of one clock runs through a whole winter by the dates that clock
  showed, not its hours: the date of its first second is the winter's first
  day or earlier, the date of its last second (the one before it ended) the
  winter's last day or later. Istanbul's saving from 0 h of 1 December 1940,
  the clocks going to 1 h, held that winter ("R T 1940 o - D 1 0 1 S" to
  "R T 1941 o - S 21 0 0 -"), as did Boa Vista's of 1949-53 and 1965-66
  (rules "B": from 1 December at 0 h; the last to 0 h of 1 March 1953, the
  clocks back to 23 h of 28 February) and Freetown's of 1932-33 (rules
  "SL");
- on a line whose negative saving runs through whole winters (Ireland since
  1971, Namibia 1994-2017) the winter clock is the standard and the clock
  between two such winters summer time; a negative saving that does not run
  through a winter (Morocco's Ramadan from 2019, Prague's winter of 1946-47)
  lowers the clock below the standard, and there is no summer time around it;
- the decree hour: the clock's standard one hour above the zone's Soviet belt
  while the decree was law there (HISTORY below). The belt is the standard the
  zone kept without the decree hour: the one it kept before 21 June 1930 where
  its standard rose by an hour that day (or, for a zone that took Moscow's
  clocks later, Moscow's belt), the one it fell to when a line lowered its
  standard by an hour at the abolition of 31 March 1991 or at one of the
  departures from Moscow time of 1988-90 that HISTORY lists, the one it rose
  from when Russia brought the hour back on 19 January 1992. Each of these readings is walked
  along the zone's lines; where two readings disagree about a birth, the
  decree sentence is unjudgeable there, and the audit says so.

Every bound is the moment of the Zone line's UNTIL (02:00 of standard time
for most Soviet and Russian changes), not a date. The rules of a zone's last
line (open ones, "max", and Morocco's, written out to 2087) are followed past
the birth judged and past the last year they name (HORIZON, FOLLOW_PAST), so a
birth of any year is judged from its own year's switches, whatever births were
judged before it; the stretch cut open where they are followed no further holds
no winter, of either sign.
"""
import bisect
import datetime as dt
import math
import re

# ---------------------------------------------------------------- history

# The dates the judge relies on, each with its source. "use" says how: the
# bounds of the decree hour's years ("ussr from/to", "russia from/to"), a zone
# taking Moscow's (or the Soviet) clocks ("join", with the belt), a clock that
# tzdata writes as a saving ("moscow as saving"), a zone leaving the decree hour
# by lowering its standard an hour to its belt ("departure": the standard it
# fell to is the belt before), or a date only checked against the zone's lines
# ("check"). check_history() confirms that the zones' lines change on each date.
HISTORY = [
    dict(date=(1930, 6, 21), use="ussr from", zones="the Soviet Union",
         what="clocks one hour ahead of the hour belt (the decree hour)",
         source="decree of the Council of People's Commissars of the USSR of 16 June 1930; "
                "tzdata: the Soviet zones' lines ending 1930 Jun 21"),
    dict(date=(1940, 8, 3), use="join", zones="Europe/Vilnius", belt=2,
         what="Lithuania takes Moscow time (belt 2 and the decree hour)",
         source="tzdata: Europe/Vilnius, line '1 - CET 1940 Au 3'"),
    dict(date=(1940, 8, 5), use="join", zones="Europe/Riga", belt=2,
         what="Latvia takes Moscow time", source="tzdata: Europe/Riga, line '2 - EET 1940 Au 5'"),
    dict(date=(1940, 8, 6), use="join", zones="Europe/Tallinn", belt=2,
         what="Estonia takes Moscow time", source="tzdata: Europe/Tallinn, line '2 - EET 1940 Au 6'"),
    dict(date=(1940, 8, 15), use="join", zones="Europe/Chisinau", belt=2,
         what="Moldova takes Moscow time", source="tzdata: Europe/Chisinau, line '2 z EE%sT 1940 Au 15'"),
    dict(date=(1940, 8, 15), use="moscow as saving", zones="Europe/Chisinau", until=(1941, 7, 17),
         what="Moldova's Moscow time, written as EET with a saving of an hour kept all winter",
         source="tzdata: Europe/Chisinau, line '2 1 EEST 1941 Jul 17'"),
    dict(date=(1945, 8, 25), use="join", zones="Asia/Sakhalin", belt=10,
         what="southern Sakhalin takes the Soviet clock of belt 10 (+11)",
         source="tzdata: Asia/Sakhalin, line '9 - %z 1945 Au 25'; belt 10: its standard without the "
                "decree hour in 1991-92 and 1997-2011"),
    dict(date=(1946, 4, 7), use="join", zones="Europe/Kaliningrad", belt=2,
         what="Kaliningrad takes Moscow time (belt 2; it kept +2 in 1945-46 and from 1989)",
         source="tzdata: Europe/Kaliningrad, line '2 O EE%sT 1946 Ap 7'"),
    dict(date=(1957, 3, 1), use="check", zones="Asia/Baku Asia/Tbilisi Asia/Yerevan",
         what="Transcaucasia's clocks go from +3 to +4 (belt 3 and the decree hour)",
         source="tzdata: lines '3 - %z 1957 Mar'"),
    dict(date=(1988, 3, 27), use="departure", zones="Europe/Volgograd Europe/Saratov",
         what="Volgograd and Saratov take Moscow time, the decree hour lowered",
         source="tzdata: lines '4 R %z 1988 Mar 27 2s'"),
    dict(date=(1989, 3, 26), use="departure",
         zones="Europe/Vilnius Europe/Riga Europe/Tallinn Europe/Kaliningrad",
         what="Lithuania, Latvia, Estonia and Kaliningrad leave Moscow time for their belt 2 "
              "(Latvia and Estonia with summer time to 24 September)",
         source="tzdata: lines '3 R MSK/MSD 1989 Mar 26 2s' ('1989 Mar lastSu 2s' for Riga)"),
    dict(date=(1989, 3, 26), use="departure", zones="Europe/Kirov Europe/Samara Europe/Ulyanovsk Europe/Astrakhan",
         what="Kirov, Samara, Ulyanovsk and Astrakhan take Moscow time",
         source="tzdata: lines '4 R %z 1989 Mar 26 2s'"),
    dict(date=(1990, 5, 6), use="departure", zones="Europe/Chisinau",
         what="Moldova leaves Moscow time for EET", source="tzdata: Europe/Chisinau, line '3 R MSK/MSD 1990 May 6 2'"),
    dict(date=(1990, 7, 1), use="departure", zones="Europe/Kyiv Europe/Simferopol",
         what="Ukraine leaves Moscow time (Kyiv: EET with an hour of saving to 29 September 1991)",
         source="tzdata: lines '3 R MSK/MSD 1990 Jul 1 2', '3 - MSK 1990 Jul 1 2'"),
    dict(date=(1991, 3, 31), use="ussr to", zones="the Soviet Union",
         what="the decree hour abolished", source="resolution of the Cabinet of Ministers of the USSR of "
                                                   "4 February 1991 No. 20; tzdata: lines '... 1991 Mar 31 2s'"),
    dict(date=(1992, 1, 19), use="russia from", zones="Russia",
         what="the decree hour brought back", source="resolution of the Government of the Russian Federation of "
                                                     "8 January 1992 No. 23; tzdata: lines '... 1992 Ja 19 2s'"),
    dict(date=(2011, 3, 27), use="russia to", zones="Russia",
         what="summer time kept all year: no decree hour, the clocks two hours above the belt",
         source="federal law of 3 June 2011 No. 107-FZ 'On the calculation of time'; tzdata: lines "
                "'... 2011 Mar 27 2s'"),
    dict(date=(2014, 10, 26), use="russia from", zones="Russia",
         what="the clocks an hour back: one hour above the belt again",
         source="federal law of 21 July 2014 No. 248-FZ; tzdata: lines '... 2014 O 26 2s'"),
    dict(date=(2018, 10, 28), use="check", zones="Africa/Casablanca Africa/El_Aaiun",
         what="Morocco keeps +1 as its standard time, an hour back in Ramadan only",
         source="Moroccan decree No. 2-18-855 of 26 October 2018; tzdata: lines '0 M %z 2018 O 28 3'"),
    dict(date=(1946, 12, 1), use="check", zones="Europe/Prague",
         what="Czechoslovakia's winter of 1946-47 on GMT, a negative saving of an hour over CET",
         source="tzdata: Europe/Prague, line '1 -1 GMT 1947 F 23 2'"),
]

def check_history(db):
    """Where a zone of HISTORY has no Zone line ending on the date given (the database changed,
    or the table is wrong): a list of such."""
    out = []
    for h in HISTORY:
        if h["use"] in ("ussr from", "ussr to", "russia from", "russia to"):
            zones = ["Europe/Moscow"]
        else:
            zones = h["zones"].split()
        for name in zones:
            if not db.knows(name):
                out.append("%s: not in the database (%s)" % (name, h["what"]))
                continue
            when = dt.date(*h["date"])
            lines = db.zones[db.canonical(name)]
            if not any(line.until and line.until_date() == when for line in lines):
                out.append("%s: no Zone line ends on %s (%s)" % (name, when, h["what"]))
    return out


SOVIET = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT", "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"}


def history(use):
    return [h for h in HISTORY if h["use"] == use]


# ---------------------------------------------------------------- tzdata.zi

MONTHS = ["january", "february", "march", "april", "may", "june", "july", "august", "september",
          "october", "november", "december"]
WEEKDAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
EPOCH = dt.date(1970, 1, 1).toordinal()
DAY = 86400
HOUR = 3600
# A zone's last line and its rules are followed through this year at least, through FOLLOW_PAST
# years past the last year the rules name (Morocco's, written out to 2087), and FOLLOW_PAST years
# past the birth judged (Database.horizon): after their last named year the rules switch every
# year alike, so the stretch of one saving a birth falls in ends within the next year, where the
# rules end it, and never at the last year followed, where the last stretch is cut open.
HORIZON = 2040
FOLLOW_PAST = 2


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
        last = dt.date(year + (month == 12), month % 12 + 1, 1) - dt.timedelta(days=1)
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


def local_seconds(d):
    """A date or naive datetime -> seconds from 1970-01-01 00:00 of the calendar."""
    if isinstance(d, dt.datetime):
        return (d.date().toordinal() - EPOCH) * DAY + d.hour * 3600 + d.minute * 60 + d.second
    return (d.toordinal() - EPOCH) * DAY


def date_of(seconds):
    return dt.datetime(1970, 1, 1) + dt.timedelta(seconds=seconds)


class ZoneLine:
    def __init__(self, fields):
        self.text = " ".join(fields)
        self.stdoff = seconds_of(fields[0])
        self.rules = fields[1]
        self.format = fields[2]
        self.fixed = None  # a saving of its own
        if self.rules == "-":
            self.fixed = 0
        elif re.match(r"^-?\d", self.rules):
            self.fixed = seconds_of(self.rules)
        self.until = None  # local seconds and its clock
        if len(fields) > 3:
            u = fields[3:]
            year = int(u[0])
            month = by_prefix(u[1], MONTHS) + 1 if len(u) > 1 else 1
            day = day_of(year, month, u[2]) if len(u) > 2 else dt.date(year, month, 1)
            secs, clock = time_of(u[3]) if len(u) > 3 else (0, "w")
            self.until = (local_seconds(day) + secs, clock)
            self.until_year = year

    def until_date(self):
        return date_of(self.until[0]).date() if self.until else None


class Rule:
    def __init__(self, fields):
        self.first = int(fields[0])
        to = fields[1]
        self.last = self.first if to in ("o", "only") else (math.inf if to.startswith("ma") else int(to))
        self.month = by_prefix(fields[3], MONTHS) + 1
        self.day = fields[4]
        self.at, self.clock = time_of(fields[5])
        self.save = seconds_of(fields[6].rstrip("sd"))

    def local(self, year):
        return local_seconds(day_of(year, self.month, self.day)) + self.at


class Period:
    """A stretch of one Zone line with one saving: [start, end) in UTC seconds (None: unbounded)."""
    __slots__ = ("start", "end", "stdoff", "save", "line")

    def __init__(self, start, end, stdoff, save, line):
        self.start, self.end, self.stdoff, self.save, self.line = start, end, stdoff, save, line

    @property
    def clock(self):
        return self.stdoff + self.save


def parse_tzdata(text):
    """zones (name -> [ZoneLine]), rules (name -> [Rule]), links (name -> target)."""
    zones, rules, links = {}, {}, {}
    current = None
    for raw in text.splitlines():
        fields = raw.split("#", 1)[0].split()
        if not fields:
            continue
        if fields[0] in ("R", "Rule"):
            rules.setdefault(fields[1], []).append(Rule(fields[2:]))
            current = None
        elif fields[0] in ("L", "Link"):
            links[fields[2]] = fields[1]
            current = None
        elif fields[0] in ("Z", "Zone"):
            current = zones.setdefault(fields[1], [])
            current.append(ZoneLine(fields[2:]))
        else:
            current.append(ZoneLine(fields))
    return zones, rules, links


def zone_periods(lines, rules, horizon):
    """The periods of a zone, as zic compiles its lines: each line begins at the end of the one
    before, with the saving of the last of its rules' switches before that moment (counted with the
    line's own standard offset), and ends at its UNTIL read with the saving in force then. The last
    line's rules are followed through the year `horizon`: its last period is left open."""
    out = []
    start = None
    before = None  # the line before and the saving it ended with
    for line in lines:
        use_until = line.until is not None
        if line.fixed is not None:
            save = line.fixed
            end = until_utc(line, save) if use_until else None
            out.append(Period(start, end, line.stdoff, save, line))
            start, before = end, (line, save)
            continue
        rule_set = rules[line.rules]
        last_year = line.until_year if use_until else horizon
        first_year = min(r.first for r in rule_set)
        save = 0
        use_start = start is not None
        start_save = 0
        switches = []
        # Years well before the line begins only tell the saving in force at its start.
        lead_in = (date_of(start).year - 1) if start is not None else first_year
        early = [(r.local(y), r) for r in rule_set for y in range(r.first, min(r.last, lead_in - 1) + 1)]
        if early:
            save = max(early, key=lambda e: e[0])[1].save
            if use_start:
                start_save = save
        for year in range(max(first_year, lead_in), last_year + 1):
            todo = [r for r in rule_set if r.first <= year <= r.last]
            locals_ = {id(r): r.local(year) for r in todo}
            while todo:
                def at(r):
                    off = 0 if r.clock == "u" else line.stdoff + (save if r.clock == "w" else 0)
                    return locals_[id(r)] - off
                rule = min(todo, key=at)
                ktime = at(rule)
                todo.remove(rule)
                if use_until and ktime >= until_utc(line, save):
                    break
                save = rule.save
                # A switch at the wall-clock time the line before ended takes effect as the line
                # begins.
                if use_start and (ktime == start or (before and rule.local(year) - (
                        0 if rule.clock == "u" else before[0].stdoff + (before[1] if rule.clock == "w" else 0))
                        == start)):
                    ktime = start
                    use_start = False
                if use_start and ktime < start:
                    start_save = save
                    continue
                switches.append((ktime, save))
        end = until_utc(line, save) if use_until else None
        if start is None:
            points = [(None, 0)] + switches
        elif use_start:
            points = [(start, start_save)] + switches
        else:  # a switch at the very start
            points = switches
        for i, (t, s) in enumerate(points):
            nxt = points[i + 1][0] if i + 1 < len(points) else end
            if t is not None and nxt is not None and nxt <= t:
                continue
            out.append(Period(t, nxt, line.stdoff, s, line))
        start, before = end, (line, save)
    return out


def until_utc(line, save):
    local, clock = line.until
    return local - (0 if clock == "u" else line.stdoff + (save if clock == "w" else 0))


# ---------------------------------------------------------------- the zone's history

class ZoneHistory:
    """The periods of one zone and what the judge reads from them."""

    def __init__(self, name, lines, rules, south=False, countries=(), horizon=HORIZON):
        self.name = name
        self.lines = lines
        self.horizon = horizon
        self.periods = zone_periods(lines, rules, horizon)
        self.starts = [p.start if p.start is not None else -math.inf for p in self.periods]
        self.south = south
        self.countries = set(countries)
        self._seasons()
        self.decree = DecreeHistory(self) if self.countries & SOVIET else None

    # -- where an instant or a local time falls

    def index_at(self, instant):
        return bisect.bisect_right(self.starts, instant) - 1

    def at(self, instant):
        return self.periods[self.index_at(instant)]

    def locate(self, local):
        """A local time (seconds of the calendar) -> (index of the period, kind, the other side's
        clock). A time the clocks skipped counts as after the switch, one they showed twice as its
        first pass."""
        i = max(0, self.index_at(local - 16 * HOUR))
        found = []
        while i < len(self.periods):
            p = self.periods[i]
            if p.start is not None and p.start + p.clock > local + 16 * HOUR:
                break
            lo = -math.inf if p.start is None else p.start + p.clock
            hi = math.inf if p.end is None else p.end + p.clock
            if lo <= local < hi:
                found.append(i)
            i += 1
        if len(found) == 1:
            p = self.periods[found[0]]
            return found[0], "regular", p.clock
        if len(found) >= 2:
            first, second = found[0], found[-1]
            if self.periods[first].clock == self.periods[second].clock:
                return first, "regular", self.periods[first].clock
            return first, "doubled", self.periods[second].clock
        # Skipped: the period that begins after the local time.
        i = max(0, self.index_at(local - 16 * HOUR))
        while self.periods[i].start is None or self.periods[i].start + self.periods[i].clock <= local:
            i += 1
        return i, "skipped", self.periods[i - 1].clock

    # -- summer time and the standard

    def _covers_winter(self, start, end, clock):
        """Whether the stretch [start, end) (UTC) of one clock holds a whole winter of the zone's
        hemisphere, by the dates that clock showed at its first second and its last (the second
        before its end)."""
        if start is None or end is None:
            return True
        first = date_of(start + clock).date()
        last = date_of(end - 1 + clock).date()
        for y in range(first.year - 1, last.year + 1):
            if self.south:
                a, b = dt.date(y, 6, 1), dt.date(y, 8, 31)
            else:
                a, b = dt.date(y, 12, 1), dt.date(y + 1, 3, 1) - dt.timedelta(days=1)
            if first <= a and b <= last:
                return True
        return False

    def _holds_winter(self, start, end, clock, line):
        """Whether a stretch of one clock under `line` holds a whole winter. The last stretch of a
        line whose rules were followed only to the horizon is cut there, not kept for ever, and
        holds none; a saving of the line's own without an end holds every winter."""
        if end is None and line.fixed is None:
            return False
        return self._covers_winter(start, end, clock)

    def _seasons(self):
        """For each period: whether its clock is summer time, and the standard (seconds)."""
        n = len(self.periods)
        self.summer = [False] * n
        self.standard = [p.stdoff for p in self.periods]
        # Positive savings: one saving of one Zone line kept through a whole winter is not summer
        # time.
        i = 0
        while i < n:
            p = self.periods[i]
            if p.save <= 0:
                i += 1
                continue
            j = i
            while j + 1 < n and self.periods[j + 1].line is p.line and self.periods[j + 1].save == p.save:
                j += 1
            end = self.periods[j].end
            whole = self._holds_winter(p.start, end, p.clock, p.line)
            for k in range(i, j + 1):
                self.summer[k] = not whole
            i = j + 1
        # Negative savings, line by line.
        by_line = {}
        for k, p in enumerate(self.periods):
            by_line.setdefault(id(p.line), []).append(k)
        for ks in by_line.values():
            if not any(self.periods[k].save < 0 for k in ks):
                continue
            winters = False
            runs = []
            k = 0
            while k < len(ks):
                if self.periods[ks[k]].save < 0:
                    m = k
                    while m + 1 < len(ks) and self.periods[ks[m + 1]].save == self.periods[ks[k]].save:
                        m += 1
                    p0, p1 = self.periods[ks[k]], self.periods[ks[m]]
                    runs.append((k, m))
                    winters = winters or self._holds_winter(p0.start, p1.end, p0.clock, p0.line)
                    k = m + 1
                else:
                    k += 1
            for k in ks:
                self.summer[k] = False if self.periods[k].save <= 0 else self.summer[k]
            if not winters:
                continue
            for a, b in runs:
                for k in range(a, b + 1):
                    self.standard[ks[k]] = self.periods[ks[k]].clock
            for (a0, b0), (a1, b1) in zip(runs, runs[1:]):
                low = self.periods[ks[a0]].clock
                for k in range(b0 + 1, a1):
                    if self.periods[ks[k]].save == 0:
                        self.summer[ks[k]] = True
                        self.standard[ks[k]] = low

    # -- line boundaries

    def boundary(self, date):
        """The moment a Zone line of the zone ends on that date (UTC seconds), or None."""
        for k, p in enumerate(self.periods[:-1]):
            nxt = self.periods[k + 1]
            if nxt.line is not p.line and p.line.until and p.line.until_date() == date:
                return p.end
        return None

    def moment(self, date, hour=2):
        """The moment of a change on that date: its line's end, else `hour` o'clock of the
        zone's standard time then."""
        b = self.boundary(date)
        if b is not None:
            return b
        local = local_seconds(date) + hour * HOUR
        return local - self.at(local - self.at(local).stdoff).stdoff


class DecreeHistory:
    """Where the decree hour held in a zone of the former Soviet Union, and on which belt."""

    def __init__(self, zone):
        self.zone = zone
        periods = zone.periods
        # The standard as the decree reads it: the Zone line's, with Moscow time written as a
        # saving counted in.
        as_saving = [h for h in history("moscow as saving") if zone.name in h["zones"].split()]
        std = []
        for p in periods:
            s = p.stdoff
            for h in as_saving:
                if p.line.until and p.line.until_date() == dt.date(*h["until"]):
                    s += p.save
            std.append(s)
        # Stretches of one standard.
        self.stretches = []
        for p, s in zip(periods, std):
            start = -math.inf if p.start is None else p.start
            end = math.inf if p.end is None else p.end
            if self.stretches and self.stretches[-1][2] == s:
                self.stretches[-1][1] = end
            else:
                self.stretches.append([start, end, s])
        joins = [h for h in history("join") if zone.name in h["zones"].split()]
        if joins:
            self.w0 = zone.moment(dt.date(*joins[0]["date"]), 0)
            b0 = joins[0]["belt"] * HOUR
        else:
            self.w0 = zone.moment(dt.date(*history("ussr from")[0]["date"]), 0)
            before, after = self.std_at(self.w0 - 1), self.std_at(self.w0)
            b0 = before if after in (before, before + HOUR) else None
        self.soviet_belt = b0
        ussr_end = zone.moment(dt.date(*history("ussr to")[0]["date"]))
        self.windows = [(self.w0, ussr_end)]
        self.russia = russia = zone.countries == {"RU"}
        if russia:
            starts = [zone.moment(dt.date(*h["date"])) for h in history("russia from")]
            ends = [zone.moment(dt.date(*h["date"])) for h in history("russia to")] + [math.inf]
            self.windows += list(zip(starts, ends))
        # The readings: (window, verdicts over the window's stretches).
        self.readings = []
        w_start, w_end = self.windows[0]
        self.readings.append(self.forward(w_start, w_end, b0))
        departures = {zone.moment(dt.date(*h["date"])) for h in history("departure")
                      if zone.name in h["zones"].split()}
        self.readings.append(self.backward(w_start, w_end, departures))
        self.gap_belt = None
        if russia:
            r_start = self.windows[1][0]
            before, after = self.std_at(r_start - 1), self.std_at(r_start)
            self.gap_belt = before if after == before + HOUR else None
            for w in self.windows[1:]:
                for belt in {self.gap_belt, b0}:
                    if belt is not None:
                        self.readings.append(self.forward(w[0], w[1], belt))
        self.belts = {b for r in self.readings for _, _, v, b in r if b is not None}

    def std_at(self, instant):
        for s, e, std in self.stretches:
            if s <= instant < e:
                return std
        raise AssertionError("no stretch")

    def clipped(self, start, end):
        out = []
        for s, e, std in self.stretches:
            a, b = max(s, start), min(e, end)
            if a < b:
                out.append((a, b, std))
        return out

    def forward(self, start, end, belt):
        """From the window's start with its belt: one hour above it is the decree hour, the belt
        or below it no decree hour (the clocks lowered, or a foreign clock), more than an hour
        above it unknown (the belt may have moved)."""
        out = []
        for a, b, std in self.clipped(start, end):
            if belt is None:
                out.append((a, b, "unknown", None))
            elif std == belt + HOUR:
                out.append((a, b, "decree", belt))
            elif std <= belt:
                out.append((a, b, "none", belt))
            else:
                out.append((a, b, "unknown", None))
        return out

    def backward(self, start, end, departures):
        """From the window's end back: the standard a line lowered by an hour to at the end (the
        abolition) or at one of the zone's departures from the decree hour is the belt before it;
        before any other change of the standard the belt is not known."""
        parts = self.clipped(start, end)
        if not parts:
            return []
        belt = None
        after = self.std_at(end) if end < math.inf else None
        if after is not None and after == parts[-1][2] - HOUR:
            belt = after
        out = []
        for k in range(len(parts) - 1, -1, -1):
            a, b, std = parts[k]
            if belt is None:
                verdict = ("unknown", None)
            elif std == belt + HOUR:
                verdict = ("decree", belt)
            elif std == belt:
                verdict = ("none", belt)
            else:
                verdict = ("unknown", None)
            out.append((a, b) + verdict)
            if k:
                prev = parts[k - 1][2]
                if verdict[0] != "decree" and prev == std + HOUR and a in departures:
                    belt = std
                elif prev != std:
                    belt = None
        out.reverse()
        return out

    def in_window(self, instant):
        return any(a <= instant < b for a, b in self.windows)

    def verdicts(self, instant):
        out = []
        for reading in self.readings:
            for a, b, v, belt in reading:
                if a <= instant < b and v != "unknown":
                    out.append((v, belt))
        return out

    def timeline(self):
        """The zone's decree history for a reader: (from, standard, what the judge holds then)."""
        cuts = sorted({a for a, _, _ in self.stretches if a > -math.inf} | {self.w0} |
                      {x for w in self.windows for x in w if x < math.inf} |
                      {a for r in self.readings for a, _, _, _ in r})
        out = []
        for a in cuts:
            if a < self.w0:
                continue
            known = sorted(set(self.verdicts(a)), key=str)
            if not self.in_window(a):
                what = "outside the decree's years"
            elif not known:
                what = "belt not known"
            else:
                what = ", ".join(v + (" over " + hours_text(b) if v == "decree" else "") for v, b in known)
            item = (date_of(a), hours_text(self.std_at(a)), what)
            if not out or out[-1][1:] != item[1:]:
                out.append(item)
        return out

    def truth(self, instant, typed_belt=None):
        """What the decree sentence for a typed belt (hours as seconds; None: any belt) is at the
        instant: 'true', 'false' or 'unjudgeable: why'."""
        std = self.std_at(instant)
        if instant < self.w0 or (typed_belt is not None and std != typed_belt + HOUR):
            return "false"
        if not self.in_window(instant):
            # Russia's years without the decree hour are known (1991-92, 2011-14); of the other
            # republics after the abolition nothing is said but that the Soviet decree had ended.
            belt = std - HOUR if typed_belt is None else typed_belt
            if not self.russia and std == belt + HOUR and belt in self.belts:
                return "unjudgeable: one hour above the belt after 31 March 1991, outside Russia"
            return "false"
        known = self.verdicts(instant)
        if not known:
            return "unjudgeable: the zone's belt is not known then (its standard moved within the decree's years)"
        belts = {b for v, b in known if v == "decree"}
        wanted = belts if typed_belt is None else belts & {typed_belt}
        if not wanted:
            return "false"
        if any(v == "none" for v, _ in known) or len(belts) > 1:
            return ("unjudgeable: the zone's belt moved, and the readings of it disagree (%s)" %
                    ", ".join("%s %s" % (v, hours_text(b)) for v, b in sorted(set(known), key=str)))
        return "true"


def hours_text(seconds):
    if seconds is None:
        return "?"
    h = seconds / 3600
    return ("%+d" % h) if h == int(h) else ("%+.2f" % h)


# ---------------------------------------------------------------- the database

class Database:
    """The zones of a tzdata.zi text, with their hemispheres and countries (zone.tab)."""

    def __init__(self, text, tables=None):
        self.zones, self.rules, self.links = parse_tzdata(text)
        self.tables = tables or {}
        self._histories = {}

    def canonical(self, name):
        seen = set()
        while name in self.links and name not in seen:
            seen.add(name)
            name = self.links[name]
        return name

    def knows(self, name):
        return self.canonical(name) in self.zones

    def history(self, name, year=None):
        """The zone's history, its rules followed far enough to judge a birth of `year`. It is
        made for that year alone and kept by it: a birth's verdicts never depend on the births
        asked before it."""
        name = self.canonical(name)
        horizon = self.horizon(name, year)
        if (name, horizon) not in self._histories:
            countries, main = self.tables.get(name, (set(), None))
            self._histories[name, horizon] = ZoneHistory(name, self.zones[name], self.rules,
                                                         south=bool(main and main[0] < 0), countries=countries,
                                                         horizon=horizon)
        return self._histories[name, horizon]

    def horizon(self, name, year=None):
        """The year a zone's last line is followed through for a birth of `year` (none: of any
        year to HORIZON): HORIZON at least, FOLLOW_PAST years past the birth, and past the last
        year its rules name, after which they repeat each year."""
        last = self.zones[name][-1]
        named = [y for r in self.rules.get(last.rules, []) for y in (r.first, r.last) if y != math.inf]
        return max([HORIZON] + [y + FOLLOW_PAST for y in named + ([year] if year is not None else [])])


def angle(text, degree_digits):
    sign = -1 if text[0] == "-" else 1
    d = text[1:]
    deg = int(d[:degree_digits])
    rest = d[degree_digits:]
    minutes = int(rest[:2]) if rest else 0
    secs = int(rest[2:4]) if len(rest) > 2 else 0
    return sign * (deg + minutes / 60 + secs / 3600)


def zone_tables(directory):
    """zone name -> (countries, (lat, lon) of its main place), from zone.tab: one country a zone,
    the one whose law the zone's clock follows there."""
    import os
    out = {}
    with open(os.path.join(directory, "zone.tab"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            codes, place, zone = line.rstrip("\n").split("\t")[:3]
            split = max(place.rfind("+"), place.rfind("-"))
            out[zone] = ({codes}, (angle(place[:split], 2), angle(place[split:], 3)))
    return out


# ---------------------------------------------------------------- a birth's truth

class Truth:
    """What was true of the clock at a birth: see Judge.truth."""


def minutes(seconds):
    return round(seconds / 60)


def km(a, b):
    r = math.radians
    dlat, dlon = r(b[0] - a[0]), r(b[1] - a[1])
    h = math.sin(dlat / 2) ** 2 + math.cos(r(a[0])) * math.cos(r(b[0])) * math.sin(dlon / 2) ** 2
    return 2 * 6371 * math.asin(min(1, math.sqrt(h)))


# Of a birth before 1970 farther than this from its zone's main place, nothing but the
# place's own mean time can be told: the database keeps the main place's history alone.
MAIN_PLACE_KM = 25


class Judge:
    def __init__(self, database):
        self.db = database

    def truth(self, zone, lat, lon, local):
        """The truth at a local time (naive datetime) of a place of the zone."""
        h = self.db.history(zone, local.year)
        t = Truth()
        t.zone = h.name
        L = local_seconds(local)
        i, t.kind, t.other = h.locate(L)
        p = h.periods[i]
        t.period = p
        t.clock = p.clock
        # A time the clocks skipped is taken as after the switch: at its moment at the earliest.
        t.instant = L - p.clock if t.kind != "skipped" else max(L - p.clock, p.start)
        t.lmt = p.line.format == "LMT"
        t.summer = h.summer[i]
        t.standard = h.standard[i]
        t.line = p.line
        t.history = h
        t.own_mean = round(lon * 4) * 60
        main = self.db.tables.get(h.name, (set(), None))[1]
        t.km = km((lat, lon), main) if main else math.inf
        t.knowable = t.lmt or local.year >= 1970 or t.km <= MAIN_PLACE_KM
        t.told_clock = t.own_mean if t.lmt else t.clock
        return t

    def decree(self, t, typed_belt=None):
        if t.history.decree is None or t.lmt:
            return "false"
        return t.history.decree.truth(t.instant, typed_belt)


# ---------------------------------------------------------------- claims

ZONE = r"([+-]?\d+(?::\d\d)?)"
CLOCK = re.compile(r"время в месте рождения (?:опережало|отставало|совпадало)[^()]*\(" + ZONE + r"(?:, ([^)]*))?\)")
OWN = re.compile(r"по местному среднему времени, которое[^()]*\(" + ZONE + r"\)")
DECREE = "декретн"
# The decree sentence's word on summer time, in the words of today and of the proposal.
DECREE_SUMMER = ("летом — еще на час", "(и летнего)")
TYPED_BELT = "номер часового пояса"
SKIPPED = re.compile("часы (?:перевели|переводили) вперед")
DOUBLED = re.compile("часы (?:перевели|переводили) назад")
SWITCH_TYPED = re.compile(r"(?:по указанной разнице с Гринвичем " + ZONE + r": так шли часы (до|после) перевода|"
                          r"по указанному поясу " + ZONE + r", действовавшему (до|после) перевода часов)")
SWITCH_BOTH = re.compile(r"[Дд]о перевода (?:часы там шли по " + ZONE + r", после — по " + ZONE +
                         r"|часов там действовал пояс " + ZONE + r", после — " + ZONE +
                         r"|разница с Гринвичем там была " + ZONE + r", после — " + ZONE + ")")


def groups(match):
    return [g for g in match.groups() if g is not None]


def zone_seconds(text):
    sign = -1 if text.startswith("-") else 1
    h, _, m = text.lstrip("+-").partition(":")
    return sign * (int(h) * 3600 + int(m or 0) * 60)


# The verdicts: "true ..." (a claim that holds), "false ..." (a claim that does not),
# "missing ..." (what should have been told and was not), "unjudgeable: why", "silent"
# (rightly nothing).
def judge_birth(judge, t, typed, notices, line_told=None):
    """A list of (verdict, why) for one birth: `typed` the zone typed (seconds), `notices` what
    the program told, `line_told` the Zone line its look-up gave ((stdoff, rules, until local
    seconds or None), or None where not printed)."""
    text = " ".join(n for n in notices if not n.startswith("Часов") and "карту часовых поясов" not in n)
    verdicts = []
    if line_told is not None and not t.lmt:
        ours = (t.line.stdoff, t.line.rules, t.line.until[0] if t.line.until else None)
        if tuple(line_told) != ours:
            verdicts.append(("false line", "the look-up gave the line %s, in force is '%s'" %
                             (line_told, t.line.text)))
        else:
            verdicts.append(("true line", ""))
    clock_claim, own_claim = CLOCK.search(text), OWN.search(text)
    skipped_told = SKIPPED.search(text) is not None
    switch_told = skipped_told or DOUBLED.search(text) is not None
    if own_claim:
        ok = t.lmt and abs(zone_seconds(own_claim.group(1)) - t.own_mean) <= 30
        verdicts.append(("true own mean time" if ok else "false own mean time", "own mean time " + own_claim.group(1)))
    if switch_told:
        ok = t.knowable and not t.lmt and (skipped_told == (t.kind == "skipped")) and t.kind != "regular"
        before = t.other if t.kind == "skipped" else t.clock
        after = t.clock if t.kind == "skipped" else t.other
        for m in SWITCH_TYPED.finditer(text):
            zone, side = groups(m)
            ok = ok and minutes(zone_seconds(zone)) == minutes(typed) and \
                minutes(typed) == minutes(before if side == "до" else after)
        for m in SWITCH_BOTH.finditer(text):
            first, second = groups(m)
            ok = ok and minutes(zone_seconds(first)) == minutes(before) and \
                minutes(zone_seconds(second)) == minutes(after)
        verdicts.append(("true switch" if ok else "false switch", "clock switch at the birth time"))
    if clock_claim:
        c = zone_seconds(clock_claim.group(1))
        extra = clock_claim.group(2) or ""
        summer = "летнее" in extra
        why = "clock " + clock_claim.group(1) + ((", " + extra) if extra else "")
        if not t.knowable or t.lmt:
            verdicts.append(("false clock", why + ": not known for the place then"))
        elif t.kind != "regular" and not switch_told:
            verdicts.append(("false clock", why + ": the clocks were switched at that time, not said"))
        elif abs(c - t.clock) > 30:
            verdicts.append(("false clock", why + ": the clock was " + hours_text(t.clock)))
        elif summer != t.summer:
            verdicts.append(("false summer", why + ": summer time " + ("was" if t.summer else "was not") +
                             " kept (standard %s, saving %s, line '%s')" %
                             (hours_text(t.standard), hours_text(t.period.save), t.line.text)))
        else:
            verdicts.append(("true clock, summer" if summer else "true clock", why))
    whole = minutes(typed) % 60 == 0
    if DECREE in text:
        belt_claimed = typed if TYPED_BELT in text else None
        truth = judge.decree(t, belt_claimed)
        said_summer = any(w in text for w in DECREE_SUMMER)
        why = "decree hour over the belt %s: standard %s, clock %s, line '%s'" % (
            hours_text(belt_claimed), hours_text(t.history.decree.std_at(t.instant)) if t.history.decree else "-",
            hours_text(t.clock), t.line.text)
        if not t.knowable or t.lmt:
            verdicts.append(("false decree", why + ": not known for the place then"))
        elif truth.startswith("unjudgeable"):
            verdicts.append((truth, why))
        elif truth == "false":
            verdicts.append(("false decree", why))
        elif said_summer != t.summer:
            verdicts.append(("false decree", why + ": summer time %s kept" % ("was" if t.summer else "was not")))
        else:
            verdicts.append(("true decree", why))
    elif clock_claim and whole and t.knowable and not t.lmt and t.kind == "regular":
        truth = judge.decree(t, typed)
        if truth == "true":
            verdicts.append(("missing decree", "the zone typed, %s, was the belt under the decree hour (line '%s')" %
                             (hours_text(typed), t.line.text)))
        elif truth.startswith("unjudgeable"):
            verdicts.append((truth, "whether the decree hour should have been told"))
    if not clock_claim and not own_claim and not switch_told:
        speak = t.knowable and (minutes(typed) != minutes(t.told_clock) or (t.kind != "regular" and not t.lmt))
        if speak and t.kind != "regular" and minutes(typed) == minutes(t.told_clock):
            verdicts.append(("missing switch", "the clocks were switched at that time"))
        elif speak:
            verdicts.append(("missing clock", "the clock was %s" % hours_text(t.told_clock)))
        else:
            verdicts.append(("silent", ""))
    return verdicts
