#pragma once
// Record streams: the program's own small files (notes, bookmarks). A file is
// a signature string, a format version and the file kind's values, each value
// a one-byte tag and its bytes (little-endian):
//
//   0x01 list begin            0x00 list end
//   0x08 false / 0x09 true     (any other tag reads as false)
//   0x02 int8, 0x03 int16, 0x04 int32    (writers choose the shortest)
//   0x06 len8 bytes            ASCII string shorter than 256
//   0x0C len32 bytes           longer ASCII string
//   0x14 len32 utf8            string with a byte >= 0x80, stored as UTF-8
//   0x12 count32 utf16le       read only
//
// Strings are bytes of the system's code page, Windows-1251 (so the internal
// Greek of an ArticleText goes through Windows-1251 too). A save writes a
// temporary file and replaces the old one only when Commit succeeds.
// Format: doc/record_stream_format.md

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"

// The messages of stream failures.
inline constexpr const char* kBadStructureMessage = "Нарушена структура файла";
inline constexpr const char* kBadVersionMessage = "Некорректная версия файла";
inline constexpr const char* kInvalidValueMessage = "Invalid property value";
inline constexpr const char* kReadErrorMessage = "Stream read error";
inline constexpr const char* kWriteErrorMessage = "Stream write error";

// Reads typed values from a file. Every failure throws TException with one
// of the messages above; nothing is read past the end of the file.
class TValueReader {
public:
    // Opens `fileName`; throws "Cannot open file <name>".
    TValueReader(const std::string& fileName, std::size_t bufferSize);
    ~TValueReader();
    TValueReader(const TValueReader&) = delete;
    TValueReader& operator=(const TValueReader&) = delete;

    std::int32_t ReadInteger();
    bool ReadBoolean();
    std::string ReadString();
    void ReadListBegin();
    void ReadListEnd();
    // Whether the next value is a list end (it is not consumed).
    bool EndOfList();

private:
    unsigned char ReadByte();
    unsigned char PeekByte();
    std::string ReadBytes(std::uint32_t count);
    std::uint32_t ReadUint(int bytes);
    void Fill();

    int FHandle = -1;
    std::string FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    std::uint64_t FRemaining = 0;  // bytes of the file not yet in the buffer
};

// Writes typed values into a buffer that goes to an atomically replaced file.
class TValueWriter {
public:
    TValueWriter(TAtomicFileWriter& file, std::size_t bufferSize);

    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteString(std::string_view value);
    void WriteListBegin();
    void WriteListEnd();
    // Hands the buffered bytes to the file.
    void FlushBuffer();

private:
    void Put(std::string_view bytes);
    void PutByte(unsigned char b) { Put(std::string_view(reinterpret_cast<const char*>(&b), 1)); }

    TAtomicFileWriter& FFile;
    std::string FBuffer;
    std::size_t FBufferSize;
};

// The frame shared by loading and saving streams.
class TBaseStream {
public:
    virtual ~TBaseStream() = default;
    // Reads or writes the frame.
    virtual void Header() {}
    // Writes out buffered bytes.
    virtual void Flush() {}

    std::string Signature;
    std::int32_t Version = 0;
    std::int32_t MaxVersion = 0;
};

// A record stream opened for reading.
class TFileLoadStream : public TBaseStream {
public:
    // Opens the file; nothing is read yet. Throws "Cannot open file <name>".
    TFileLoadStream(const std::string& fileName, std::size_t bufferSize, std::int32_t maxVersion,
                    std::string signature);

    // Reads and checks the signature and the version: throws
    // kBadStructureMessage for another signature (kInvalidValueMessage when
    // the first value is no string), kBadVersionMessage for a version newer
    // than MaxVersion. Older versions, negative ones too, are accepted.
    void Header() override;

    TValueReader& Reader() { return *FReader; }

private:
    std::unique_ptr<TValueReader> FReader;
};

// A record stream being written. The old file is replaced only by Commit.
class TFileSaveStream : public TBaseStream {
public:
    // Starts a new file. Throws "Cannot create file <name>".
    TFileSaveStream(const std::string& fileName, std::size_t bufferSize, std::int32_t version,
                    std::string signature);

    // Writes the signature and the version.
    void Header() override;
    void Flush() override;
    // Writes everything out and replaces the file. Throws kWriteErrorMessage.
    void Commit();

    TValueWriter& Writer() { return *FWriter; }

private:
    TAtomicFileWriter FFile;
    std::unique_ptr<TValueWriter> FWriter;
};
