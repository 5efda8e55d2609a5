#pragma once
// The installed template: made writable, replaced and removed.

#include <string>

// Makes the file writable for its owner, as clearing its read-only
// attribute did; a failure is ignored.
void MakeWritableForOwner(const std::string& path);

// Copies the template `source` into `folder` (created when missing), over
// the installed template whatever the case of its name, else as Tarvel.ott;
// atomically. Throws TException naming the file it could not write.
void InstallTemplate(const std::string& source, const std::string& folder);

// Deletes the installed template `path`. Throws TException naming it.
void RemoveTemplate(const std::string& path);
