#pragma once
// The language of a program's own captions and of Qt's dialogs. The
// captions in the code are the source texts; under a Russian locale the
// program's catalogue (built from its .ts file and embedded as the resource
// ":/translations/NAME_ru.qm") and Qt's own Russian translations (Debian's
// qt6-translations-l10n) replace them, so menus and standard buttons speak
// one language.

#include <QLocale>
#include <vector>

class QCoreApplication;
class QTranslator;

// Installs into `application`, when `locale` is Russian, Qt's own
// translations and the catalogue `catalogue` (e.g. "vorda"; nullptr: the
// program has none); under any other locale nothing. Answers the translators
// it installed, owned by `application`: a catalogue or Qt file that is
// missing is left out, and the program then shows its source texts.
std::vector<QTranslator*> InstallProgramTranslations(QCoreApplication& application,
                                                     const char* catalogue,
                                                     const QLocale& locale = QLocale::system());

// Takes translators answered by InstallProgramTranslations out of the
// application again and frees them.
void RemoveProgramTranslations(const std::vector<QTranslator*>& translators);
