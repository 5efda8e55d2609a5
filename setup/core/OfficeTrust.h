#pragma once
// LibreOffice runs the macros of a document only when it comes from a
// trusted location. An earlier Setup made the user's template folder one,
// for the macros its template carried; the template now carries styles only
// and the commands come with the extension, so Setup takes that trust away
// again: no document dropped into the folder should run macros unasked. The
// list is the value SecureURL of the item
// /org.openoffice.Office.Common/Security/Scripting of the user's settings
// file registrymodifications.xcu.

#include <string>

// The file URL of the absolute path `folder`, percent-encoded (UTF-8) as
// LibreOffice writes URLs.
std::string FolderUrl(const std::string& folder);

// The settings file's text (empty for a missing file) with `url` added to
// (`trusted`) or removed from the trusted locations; every other line and
// location stays as it was. Throws TException for a text that is not such a
// settings file.
std::string WithTrustedLocation(const std::string& text, const std::string& url, bool trusted);

// The same on the file `settingsFile` (created, with its folder, when
// missing), written atomically, through its links, and only when it
// changes. Throws TException naming the file, also for a file that is there
// but cannot be read (it is left as it is).
void SetTrustedLocation(const std::string& settingsFile, const std::string& url, bool trusted);
