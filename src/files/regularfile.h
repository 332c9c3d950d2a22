// A file whose name the user controls, opened without trusting what it is.
//
// This is the part of the reading that speaks to the system: a named pipe
// must not hold the caller in open(), and only a regular file is taken (a
// device such as /dev/zero never ends; a symbolic link counts as what it
// points to). regularfile_posix.cpp does it with POSIX calls,
// regularfile_windows.cpp with CreateFileW and GetFileType.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zindle {

class TRegularFile final
{
public:
    // The file when it exists, can be read and is a regular file; opening
    // never blocks, whatever the name stands for.
    static std::optional<TRegularFile> open(const QString &fileName);

    ~TRegularFile();
    TRegularFile(TRegularFile &&other) noexcept;
    TRegularFile &operator=(TRegularFile &&) = delete;
    TRegularFile(const TRegularFile &) = delete;
    TRegularFile &operator=(const TRegularFile &) = delete;

    // The size the file had when it was opened.
    qint64 size() const { return FSize; }
    // Reads up to maxBytes into data: the count read, 0 at the end of the
    // file, -1 on an error.
    qint64 read(char *data, qint64 maxBytes);
    // The open file descriptor (the C run-time's, on Windows), for libraries
    // that read through one.
    int descriptor() const { return FDescriptor; }

private:
    TRegularFile(int descriptor, qint64 size);
    int FDescriptor;
    qint64 FSize;
};

} // namespace zindle
