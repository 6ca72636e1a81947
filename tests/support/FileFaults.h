// SPDX-License-Identifier: GPL-3.0-or-later
// Files that fail the way real disks and folders do, for the tests of every reader and writer:
// a disk that fills, a FIFO that no one writes to.
#pragma once

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

// While it lives, no file of this process grows past `bytes`: a write beyond fails as it would
// on a full disk (EFBIG in place of ENOSPC), with no privileges and no filesystem to mount.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// A FIFO at `path`. A reader that waits on it for a writer is let go after a few seconds (it then
// reads an empty file), so a test of code that would hang fails instead of stopping the run.
class Fifo {
public:
    explicit Fifo(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = mkfifo(path_.constData(), 0600) == 0;
        watchdog_ = std::thread([this] {
            for (int i = 0; i < 50 && !done_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
    }
    ~Fifo() {
        done_ = true;
        watchdog_.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    bool Made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::thread watchdog_;
};

// A listening Unix socket at `path`, closed with the object.
class UnixSocket {
public:
    explicit UnixSocket(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~UnixSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;
    bool Made() const { return made_; }

private:
    int fd_ = -1;
    bool made_ = false;
};
