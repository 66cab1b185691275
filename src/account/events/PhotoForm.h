#pragma once

#include "account/events/PanelContext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::upload {
class EventPhotoPicker;
}

namespace account::events {

/// The photo form of the current round: its chart and note, its picked photos and the id of
/// its upload, read from the drafts of the round once and written back a moment after each
/// change; the chooser while it takes edits; a fresh form once the service lists its upload in
/// review.
class PhotoForm {
public:
    explicit PhotoForm(PanelContext& context);
    ~PhotoForm();
    PhotoForm(const PhotoForm&) = delete;
    PhotoForm& operator=(const PhotoForm&) = delete;

    void reconcile();
    void stop();

    /// The fields, cut to 200 and 2,000 UTF-16 units; nothing while the form is locked.
    void setChart(const std::string& text);
    void setNote(const std::string& text);
    /// Opens the chooser while the form takes edits; the pick replaces the photos, or its
    /// failure text shows.
    void pickPhotos();
    /// Writes the form's drafts a moment from now, once they have been read.
    void scheduleDraft();
    /// The drafts' key of the current round's form.
    [[nodiscard]] const std::string& prefix() const { return prefix_; }

private:
    void readDrafts();
    /// The form of the current round takes edits and picks, whatever its drafts gave.
    void start();
    /// The detail lists this upload's submission in a state other than "uploading": a fresh form.
    void resetSubmitted();
    [[nodiscard]] bool canPick() const;
    void acceptPicked(std::optional<std::vector<std::string>> paths, std::optional<std::string> error);

    PanelContext& context_;
    std::optional<std::string> key_;
    PanelContext::Effect read_;
    PanelContext::Effect write_;
    std::string prefix_;
    std::unique_ptr<upload::EventPhotoPicker> picker_;
};

/// The photos as the drafts keep them, one path a line.
[[nodiscard]] std::string photoPathLines(const std::vector<std::string>& paths);

} // namespace account::events
