// A PulseAudio server of the test's own with one null sink, so that Qt
// Multimedia finds an output device on a machine without sound hardware, and
// QSoundEffect's verdict on a file is its decoder's, not "no device". The
// server listens on a socket in a private folder that PULSE_SERVER names for
// the rest of the process; it ends with this object.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarabus::tests {

class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;
    ~PrivateSoundServer();

    // Starts the server and waits until it serves clients; false, with
    // error() saying why, when pulseaudio is missing, ends or does not come up
    // in time. Call it before anything in the process touches Qt Multimedia.
    bool start();
    QString error() const { return m_error; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_error;
};

} // namespace tarabus::tests
