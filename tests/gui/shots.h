#pragma once
// A picture of a window on screen, for a person to look at: saved as
// name.png in the folder CALVORA_SHOTS names, when it names one.
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "settled.h"

inline void shot(QWidget* w, const std::string& name)
{
    const char* folder = std::getenv("CALVORA_SHOTS");
    if (!folder || !w) return;
    assenta();
    w->window()->grab().save(QString(folder) + "/" + QString::fromStdString(name) + ".png");
}
