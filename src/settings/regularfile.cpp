#include "regularfile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {

namespace {

class TDescriptor final
{
public:
    explicit TDescriptor(int fd)
        : FFd(fd)
    { }
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int get() const { return FFd; }

private:
    int FFd;
};

} // namespace

std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    // O_NONBLOCK keeps a named pipe from holding the caller in open(); only a
    // regular file is read further, so a device such as /dev/zero never is.
    const TDescriptor fd(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > maxBytes)
        return std::nullopt;
    // The size is checked again while reading: the file may grow meanwhile.
    const qsizetype limit = qsizetype(maxBytes) + 1;
    QByteArray data(qMin<qsizetype>(qsizetype(status.st_size) + 1, limit), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == data.size())
            data.resize(qMin(data.size() * 2, limit));
        const ssize_t got = ::read(fd.get(), data.data() + filled, size_t(data.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return std::nullopt;
    data.truncate(filled);
    return data;
}

} // namespace zindle
