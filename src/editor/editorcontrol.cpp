/*
 * Routes each call to the widget attached through a weak pointer while it lives, else to the owned
 * recording surface. That surface's document and editable flag are kept current, so a later attach
 * or a detach resumes from them. loading_ brackets each load so that documentChanged stays silent
 * for it.
 */
#include "editor/editorcontrol.h"

#include <stdexcept>

#include "core/errors.h"

namespace calvora {

std::optional<std::string> RecordingSurface::chooseColor()
{
    if (colors.empty()) throw std::logic_error("unanswered colour dialog");
    std::optional<std::string> c = colors.front();
    colors.pop_front();
    return c;
}

void RecordingSurface::printPreview()
{
    // Counted before the failure is thrown, so a failed preview is counted too.
    ++previews;
    if (!previewFailure.empty()) throw core::Error(previewFailure);
}

EditorControl::EditorControl(forms::Form& form, std::string name, forms::Component* parent)
    : forms::Component(form, std::move(name), forms::Kind::Other, parent)
{
}

void EditorControl::attach(std::weak_ptr<EditorSurface> surface)
{
    attached_ = std::move(surface);
    if (auto s = attached_.lock()) {
        loading_ = true;
        try {
            s->load(recording_.document, baseFolder_);
        } catch (...) {
            // Cleared on failure as well, or every later change of the document would go
            // unreported.
            loading_ = false;
            throw;
        }
        loading_ = false;
        s->setEditable(designMode_);
    }
}

void EditorControl::detach(const std::string& document)
{
    attached_.reset();
    // surface() now falls back to the recording surface, which holds the last edited document.
    recording_.document = document;
}

EditorSurface& EditorControl::surface()
{
    if (auto s = attached_.lock()) return *s;
    return recording_;
}

void EditorControl::setDesignMode(bool on)
{
    designMode_ = on;
    recording_.editable = on;
    surface().setEditable(on);
}

void EditorControl::load(const std::string& html, const std::string& baseFolder)
{
    baseFolder_ = baseFolder;
    recording_.document = html;
    loading_ = true;
    try {
        surface().load(html, baseFolder);
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
}

void EditorControl::documentChanged()
{
    if (!loading_ && OnChange) OnChange();
}

}  // namespace calvora
