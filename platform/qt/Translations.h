#pragma once
// Qt's own Russian translations (Debian's qt6-translations-l10n), so that
// the standard dialogs and buttons of every program speak Russian.

class QCoreApplication;

// Installs the Russian translations of Qt into `application`; false when the
// translation files are not installed (the dialogs then stay in English).
bool InstallRussianTranslations(QCoreApplication& application);
