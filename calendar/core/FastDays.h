#pragma once
// The fast of Wednesdays and Fridays: the days it is not kept, and the note
// a day report gives of it.

#include "calendar/core/Calculate.h"

// Whether the state's current day lies where the Church keeps no Wednesday
// or Friday fast: the Svyatki (25 December to 4 January, old style),
// Theophany (6 January), and the weeks after the Sunday of the Publican and
// the Pharisee, of cheese-fare, of Pascha (Bright Week) and of Pentecost.
bool IsFastFreeDay(const CalendarState& state);

// "Постный день (среда)." or "(пятница)." on the Wednesdays and Fridays
// that fast outside the fast-free days; nullptr on other days and within
// the fasts and the fast days of fixed dates, whose days their own notes
// mark already.
const char* WednesdayFridayFast(const CalendarState& state);
