#pragma once
// Pictures of the program's windows, for a person to review: every window
// that has a view, and each page of its page controls, saved as a PNG named
// after the window (and the page) into a folder. Taken on a program whose
// calculation is in hand (subsystems/sample_case.h), so that the grids show data.
#include <string>
#include <vector>

#include <QString>

#include "platform/dialogs.h"

namespace ui {

class Program;

// Dialogs that answer by themselves (the default button, else the first)
// and keep what they showed: a picture run never waits for a person.
class AnsweringDialogs : public plat::Dialogs {
public:
    plat::ModalResult show(const plat::MessageDialog& dialog) override;
    std::vector<std::string> texts;
};

struct PictureRun {
    std::vector<std::string> files;     // the pictures saved, by name
    std::vector<std::string> problems;  // what could not be pictured, in Portuguese
};

// Pictures every window with a view into folder (which must exist). A
// window hidden before is hidden again after its pictures.
PictureRun pictureWindows(Program& program, const QString& folder);

}  // namespace ui
