// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's windows: the settings every form starts from, which a descendant
// keeps unless it sets its own.
#pragma once

#include <QWidget>

class TChildForm : public QWidget {
    Q_OBJECT
public:
    explicit TChildForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

    // Opens centred on the screen.
    bool CenterOnScreen = true;

private:
    bool placed_ = false;
};
