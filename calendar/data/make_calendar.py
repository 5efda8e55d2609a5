#!/usr/bin/python3
"""Writes the calendar's data folder (Calendar/) from the tables below and
fixed_days.py: Windows-1251 INI files with CRLF lines, as the programs read
them. Run it after editing a table and commit the result:

    python3 calendar/data/make_calendar.py calendar/data/Calendar

With --check it only reports the files that differ from what it would write.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
exec(open(os.path.join(HERE, "fixed_days.py"), encoding="utf-8").read())

MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]

# Day texts dated from Easter: (days, red, [(key, text), ...]).
EASTER_TEXTS = [
    (-70, False, [("4", "Начало Постной Триоди. Седмица сплошная.")]),
    (-56, False, [("4", "Заговенье на мясо. Седмица сплошная (сырная).")]),
    (-50, False, [("0", "Всех преподобных отцов, в подвиге просиявших.")]),
    (-49, False, [("4", "Прощеное воскресенье. Заговенье на Великий пост.")]),
    (-48, False, [("4", "Начало Великого поста.")]),
    (-43, False, [("0", "Вмч. Феодора Тирона (чудо о коливе).")]),
    (-15, False, [("0", "{3}Похвала Пресвятой Богородицы (Суббота Акафиста).")]),
    (-8, False, [("0", "{3}Воскрешение прав. Лазаря.")]),
    (-7, True, [("0", "{1}ВХОД ГОСПОДЕНЬ В ИЕРУСАЛИМ.")]),
    (-6, False, [("0", "Прав. Иосифа Прекрасного. Проклятие бесплодной смоковницы.")]),
    (-5, False, [("0", "Беседа Господа о последнем суде; притча о десяти девах.")]),
    (-4, False, [("0", "Помазание Господа миром грешной женою; предательство Иуды.")]),
    (-3, False, [("0", "Тайная вечеря. Умовение ног. Моление в Гефсиманском саду.")]),
    (-2, False, [("0", "Святые и спасительные страсти Господа нашего Иисуса Христа."),
                 ("4", "Вынос Плащаницы.")]),
    (-1, False, [("0", "Погребение Господа. Сошествие во ад.")]),
    (0, True, [("0", "{1}СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ. ПАСХА."),
               ("4", "Седмица сплошная.")]),
    (1, True, [("0", "Понедельник Светлой седмицы.")]),
    (2, True, [("0", "Вторник Светлой седмицы.")]),
    (3, True, [("0", "Среда Светлой седмицы.")]),
    (4, True, [("0", "Четверг Светлой седмицы.")]),
    (5, True, [("0", "{2}Иконы Божией Матери «Живоносный Источник».")]),
    (6, True, [("0", "Суббота Светлой седмицы.")]),
    (7, False, [("0", "{3}Уверение ап. Фомы.")]),
    (9, False, [("0", "Радоница. Поминовение усопших.")]),
    (14, False, [("0", "{3}Прав. Иосифа Аримафейского и Никодима.")]),
    (24, False, [("0", "{3}Преполовение Пятидесятницы.")]),
    (38, False, [("0", "Отдание праздника Пасхи.")]),
    (39, True, [("0", "{1}ВОЗНЕСЕНИЕ ГОСПОДНЕ.")]),
    (48, False, [("0", "Троицкая родительская суббота. Поминовение усопших.")]),
    (49, True, [("0", "{1}ДЕНЬ СВЯТОЙ ТРОИЦЫ. ПЯТИДЕСЯТНИЦА.")]),
    (50, False, [("0", "{2}День Святого Духа."), ("4", "Седмица сплошная.")]),
    (57, False, [("4", "Начало Петрова поста.")]),
]

# Weekday-line names dated from Easter: (days, red, name). A name opening
# with "," continues the computed name of the day.
EASTER_NAMES = [
    (-70, False, ", о мытаре и фарисее."),
    (-63, False, ", о блудном сыне."),
    (-56, False, ", мясопустная, о Страшном Суде."),
    (-49, False, "Неделя сыропустная. Воспоминание Адамова изгнания."),
    (-42, False, ", Торжество Православия."),
    (-35, False, ", свт. Григория Паламы."),
    (-28, False, ", Крестопоклонная."),
    (-21, False, ", прп. Иоанна Лествичника."),
    (-14, False, ", прп. Марии Египетской."),
    (-8, False, "Лазарева суббота."),
    (-7, True, "Неделя ваий (Вербное воскресенье)."),
    (-6, False, "Великий Понедельник."),
    (-5, False, "Великий Вторник."),
    (-4, False, "Великая Среда."),
    (-3, False, "Великий Четверг."),
    (-2, False, "Великий Пяток."),
    (-1, False, "Великая Суббота."),
    (0, True, "Неделя Святой Пасхи."),
    (7, False, ", Антипасха."),
    (14, False, ", святых жен-мироносиц."),
    (21, False, ", о расслабленном."),
    (28, False, ", о самаряныне."),
    (35, False, ", о слепом."),
    (42, False, ", святых отцов I Вселенского Собора."),
    (49, True, "Неделя Пятидесятницы."),
    (56, False, ", Всех святых."),
    (63, False, ", Всех святых, в земле Русской просиявших."),
]

# Day texts and names dated as a weekday after (1..7) or before (-1..-7) an
# old-style date: (day, month, weekday, red, [(key, text)], name or None).
WEEKDAY_RULES = [
    (10, 12, 7, False, [("0", "{3}Святых праотец.")], ", святых праотец."),
    (17, 12, 7, False, [("0", "{3}Святых отец.")], ", пред Рождеством Христовым, святых отец."),
    (25, 12, -6, False, [], ", пред Рождеством Христовым."),
    (25, 12, 6, False, [], ", по Рождестве Христовом."),
    (6, 1, -6, False, [], ", пред Богоявлением."),
    (6, 1, -7, False, [], ", пред Богоявлением."),
    (6, 1, 6, False, [], ", по Богоявлении."),
    (6, 1, 7, False, [], ", по Богоявлении."),
    (24, 1, 7, False, [("0", "{3}Собор новомучеников и исповедников Церкви Русской.")], None),
]

# Day texts placed by the program's fixed rules, by record number.
SPECIAL = {
    1: (False, [("0", "{3}Правв. Иосифа Обручника, Давида царя и Иакова, брата Господня.")]),
    2: (False, [("0", "Предпразднство Сретения Господня.")]),
    3: (True, [("0", "{1}СРЕТЕНИЕ ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА.")]),
    10: (False, [("0", "Отдание праздника Сретения Господня.")]),
    11: (False, [("0", "{3}Первое и второе обретение главы Иоанна Предтечи.")]),
    12: (False, [("0", "{3}Первое и второе обретение главы Иоанна Предтечи."),
                 ("4", "Служба праздника переносится.")]),
    13: (False, [("0", "{3}Сорока мучеников, в Севастийском озере мучившихся.")]),
    14: (False, [("0", "Предпразднство Благовещения Пресвятой Богородицы.")]),
    15: (False, [("0", "Попразднство Благовещения Пресвятой Богородицы.")]),
    16: (False, [("4", "Поминовение усопших (суббота 2-й седмицы Великого поста).")]),
    17: (False, [("4", "Поминовение усопших (суббота 3-й седмицы Великого поста).")]),
    18: (False, [("4", "Поминовение усопших (суббота 4-й седмицы Великого поста).")]),
    19: (False, [("4", "День Победы. Поминовение усопших воинов.")]),
    20: (False, [("0", "{3}Третье обретение главы Иоанна Предтечи.")]),
    63: (False, [("0", "{3}Память святых отцов шести Вселенских Соборов.")]),
    64: (False, [("0", "{3}Память святых отцов VII Вселенского Собора.")]),
}
for k in range(4, 10):
    SPECIAL[k] = (False, [("0", "Попразднство Сретения Господня.")])
for k in range(21, 63):
    SPECIAL[k] = (False, [("4", "Петров пост.")])

# Weekday-line names placed by the fixed rules, by record number.
SPECIAL_NAMES = {
    1: "Вселенская родительская (мясопустная) суббота.",
    2: "Суббота мясопустная; поминовение усопших совершается в пятницу.",
    3: "Четверг Великого канона (Мариино стояние).",
    4: "Димитриевская родительская суббота.",
    5: "Димитриевская родительская суббота.",
    6: "Димитриевская родительская суббота.",
}

ABBREVIATIONS = [
    ("(+)", "великий (двунадесятый) праздник"),
    ("+)", "средний праздник, служба с бдением"),
    ("+", "средний праздник, служба с полиелеем"),
    ("c", "малый праздник, служба со славословием"),
    ("ш", "малый праздник, служба на шесть"),
    ("·", "рядовая служба, без знака"),
]


def write(folder, name, sections):
    """One INI file: sections is a list of (section name, [(key, value)])."""
    lines = []
    for section, pairs in sections:
        lines.append("[%s]" % section)
        lines += ["%s=%s" % pair for pair in pairs]
        lines.append("")
    with open(os.path.join(folder, name), "wb") as out:
        out.write("\r\n".join(lines).encode("cp1251"))


def day_pairs(text):
    """Keys of one fixed day: a great feast opens group 0, the rest go to
    groups 1..3 in order."""
    pairs = []
    if text.startswith("!"):
        pairs.append(("red", "1"))
        text = text[1:]
    group = 1
    for line in filter(None, text.split("|")):
        if line.startswith("{1}"):
            pairs.append(("0", line))
        else:
            pairs.append((str(group), line))
            group = min(group + 1, 3)
    return pairs


def month_sections(month, last_day):
    return [(str(d), day_pairs(M[month][d])) for d in range(1, last_day + 1)
            if M[month].get(d)]


def red(flag):
    return [("red", "1")] if flag else []


def rtf_text(text):
    return "".join(c if ord(c) < 128 else "\\'%02x" % c.encode("cp1251")[0] for c in text)


def abbreviations_rtf():
    rows = "".join("{\\f1 %s}\\tab %s\\par\r\n" % (rtf_text(mark), rtf_text(text))
                   for mark, text in ABBREVIATIONS)
    return ("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}"
            "{\\f1\\fmodern\\fcharset204 Courier New;}}\r\n"
            "\\pard\\tx1000\\fs24{\\b %s}\\par\r\n%s}\r\n"
            % (rtf_text("Знаки служб"), rows))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for number, name in enumerate(MONTHS, 1):
        if number == 2:
            write(folder, "February28.DAT", month_sections(2, 28))
            write(folder, "February29.DAT", month_sections(2, 29))
        else:
            write(folder, name + ".DAT", month_sections(number, max(M[number])))
    write(folder, "Relocatable.DAT",
          [(str(i), red(r) + [("days", str(d))] + pairs)
           for i, (d, r, pairs) in enumerate(EASTER_TEXTS, 1)])
    write(folder, "Weekdays.DAT",
          [(str(i), red(r) + [("days", str(d)), ("0", name)])
           for i, (d, r, name) in enumerate(EASTER_NAMES, 1)])
    rule = lambda day, month, weekday: [("day", str(day)), ("month", str(month)),
                                        ("weekday", str(weekday))]
    write(folder, "Relocatable1.DAT",
          [(str(i), red(r) + rule(day, month, wd) + pairs)
           for i, (day, month, wd, r, pairs, _) in enumerate(
               [w for w in WEEKDAY_RULES if w[4]], 1)])
    write(folder, "Weekdays1.DAT",
          [(str(i), red(r) + rule(day, month, wd) + [("0", name)])
           for i, (day, month, wd, r, _, name) in enumerate(
               [w for w in WEEKDAY_RULES if w[5]], 1)])
    write(folder, "Special.DAT",
          [(str(k), red(SPECIAL[k][0]) + SPECIAL[k][1]) for k in sorted(SPECIAL)])
    write(folder, "SpecWeekDays.DAT",
          [(str(k), [("0", SPECIAL_NAMES[k])]) for k in sorted(SPECIAL_NAMES)])
    with open(os.path.join(folder, "Abbr.DAT"), "wb") as out:
        out.write(abbreviations_rtf().encode("ascii"))


def check(folder):
    """Exit status 1 when the files in folder differ from a fresh run."""
    import filecmp
    import tempfile
    with tempfile.TemporaryDirectory() as fresh:
        main(fresh)
        names = sorted(os.listdir(fresh))
        _, differ, missing = filecmp.cmpfiles(fresh, folder, names, shallow=False)
        extra = sorted(set(os.listdir(folder)) - set(names))
    for name in differ + missing + extra:
        print("stale: " + name)
    return 1 if differ or missing or extra else 0


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--check"]:
        sys.exit(check(args[1] if len(args) > 1 else os.path.join(HERE, "Calendar")))
    main(args[0] if args else os.path.join(HERE, "Calendar"))
