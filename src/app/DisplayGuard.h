// SPDX-License-Identifier: GPL-3.0-or-later
// While the application object is being made, the toolkit connects to the window system; when it
// cannot (no server, a server that refuses, a missing platform plugin), it gives up with a fatal
// message and aborts. A guard held around that construction turns any such ending into one line
// for the user and the usage exit code, and holds back the toolkit's own warnings meanwhile,
// passing them on unchanged if the start succeeds.
#pragma once

#include <QString>

class TDisplayGuard {
public:
    explicit TDisplayGuard(QString message);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};
