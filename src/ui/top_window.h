#pragma once
// Which window of the program is on top, and where a window opens.
//
// A question or a file dialog is about the window the user is looking at,
// so it comes up over the topmost window of the program: the modal window
// under way, else the window that stays on top (the last one raised, when
// several do), else the active window. A dialog given a parent that stays
// on top stays on top itself, or the window it is about would cover it.
//
// A window opens at a size that shows its content (its grids' columns and
// rows), within the screen, and centred over the main window, so that the
// window that opens is the one the user sees.
class QDialog;
class QWidget;
class QPrintPreviewDialog;

namespace ui {

// The parent for a dialog; nullptr when no window of the program is shown.
QWidget* topWindow();
// Told each time the program raises a window for the user to work in (the
// user's activations are seen by themselves).
void windowRaised(QWidget* window);
// A window of the program shown behind the one its show step opened: the
// one in front stays in front, with the keys. False, and nothing done, when
// that one is no longer shown.
bool windowShownBehind(QWidget* window);
// A window of the program is being hidden: when it held the keys, or no
// shown window of the program holds them, they go to the topmost window
// left once the command that hid it is over (a window shown meanwhile is
// that window; a progress window that came and went leaves none behind).
void windowHiding(QWidget* window);
// A dialog over parent: it stays on top when parent does.
void keepAbove(QDialog& dialog, const QWidget* parent);

// The main window, over which windows are centred.
void setMainWindow(QWidget* main);
// Before a window is first shown: its size grown to what its content asks
// for (never below the size its view gives) within the screen's free area,
// and its place centred over the main window inside that area.
void placeOnScreen(QWidget* window);
// A window's size grown (never shrunk) to what its content now asks for
// (the page it shows, the sheet on it), within the screen's free area,
// frame and all, whether or not the window system has put it on screen
// yet: a window not shown yet comes up at that size.
// Nothing for a maximised or fixed-size window.
void growToContent(QWidget* window);
// The same once the command under way is over (a page it turns shows a
// sheet it is still building), for a window shown then.
void growToContentSoon(QWidget* window);
// Whether the window of w stands where the program wants it: shown on
// screen, and no change of its place or size left for the program to make
// (one waits for the window system to show the window, or for the command
// under way to end).
bool windowSettled(const QWidget* w);
// A print preview about to open: as large as the screen's free area lets it,
// frame and all, centred over the main window, its page shown at the width
// of the window, where a page of the report's font is read without zooming.
void openLarge(QPrintPreviewDialog& preview);

}  // namespace ui
