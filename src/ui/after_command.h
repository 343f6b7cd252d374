#pragma once
// Work the front end leaves for the end of the command under way: a window
// grown to the page a step turned to (and to the sheet the step goes on to
// build), the keys handed on once a window hid, a window put inside the
// screen once its frame is known.
//
// A command that shows its progress lets Qt draw half-way through (the
// host's drawing of the progress window), and Qt then also runs what was
// posted meanwhile: the sheet half built, a window the command shows next
// not shown yet. Work left for the command's end that comes up then is put
// off again, so that it always sees what the command leaves.
#include <functional>

class QObject;

namespace ui {

// f once the events already waiting have gone round and no command is half
// way through; never once context is gone.
void afterCommand(QObject* context, std::function<void()> f);

// While one stands, Qt runs events half-way through a command (the host
// draws its progress): afterCommand's work waits.
class MidCommand {
public:
    MidCommand();
    ~MidCommand();
    MidCommand(const MidCommand&) = delete;
    MidCommand& operator=(const MidCommand&) = delete;
};

}  // namespace ui
