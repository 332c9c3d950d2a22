#include "regularfile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {

std::optional<TRegularFile> TRegularFile::open(const QString &fileName)
{
    // O_NONBLOCK keeps a named pipe from holding the caller in open(); only a
    // regular file is kept open, so a device such as /dev/zero is never read.
    const int fd
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    TRegularFile file(fd, 0);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    file.FSize = qint64(status.st_size);
    return file;
}

TRegularFile::~TRegularFile()
{
    if (FDescriptor >= 0)
        ::close(FDescriptor);
}

qint64 TRegularFile::read(char *data, qint64 maxBytes)
{
    for (;;) {
        const ssize_t got = ::read(FDescriptor, data, size_t(maxBytes));
        if (got >= 0 || errno != EINTR)
            return qint64(got);
    }
}

} // namespace zindle
