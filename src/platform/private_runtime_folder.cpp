#include "platform/private_runtime_folder.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus::platform {

namespace {

constexpr mode_t othersAccess = S_IRWXG | S_IRWXO;

enum class Tightening { Refuse, Allow };

// True when `path` is a folder of the user's own that no one else may enter;
// with Tightening::Allow a folder of the user's that others may enter is
// closed first. The folder is opened without following a link, so what is
// checked is what the caller will use.
bool isPrivateFolder(const QString& path, Tightening tightening) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    bool isPrivate = ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid();
    if (isPrivate && (status.st_mode & othersAccess) != 0) {
        isPrivate = tightening == Tightening::Allow && ::fchmod(fd, S_IRWXU) == 0;
    }
    ::close(fd);
    return isPrivate;
}

QString sessionRuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(folder) && isPrivateFolder(folder, Tightening::Refuse)) {
        return folder;
    }
    return QString();
}

QString ownRuntimeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        return QString();
    }
    const QString cache = home + QStringLiteral("/.cache");
    const QString folder = cache + QStringLiteral("/tarabus-runtime");
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    return isPrivateFolder(folder, Tightening::Allow) ? folder : QString();
}

} // namespace

QString privateRuntimeFolder() {
    const QString session = sessionRuntimeFolder();
    return session.isEmpty() ? ownRuntimeFolder() : session;
}

} // namespace tarabus::platform
