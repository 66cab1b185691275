#pragma once

#include "djmax/ui/b100/B100Document.h"
#include "djmax/ui/b100/B100Quality.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace djmax::ui {

/// The state of one B100 image export, as its page reads and drives it: the document shown, the
/// activity flags, progress, failure and kept-image texts, the chosen background, style and quality,
/// and the preview's zoom and scroll. Made by B100Export, which runs the work; main thread only.
/// The flags are the export's phases, which reach past its works (a session prepares before its
/// first run, a choice holds the page until its run starts, a style store until the redraw): the
/// page's items read them in C++, and QML reads the items.
class B100ExportSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A session comes from its B100Export.")
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY changed FINAL)
    Q_PROPERTY(QString documentFile READ documentFile NOTIFY changed FINAL)
    Q_PROPERTY(int documentWidth READ documentWidth NOTIFY changed FINAL)
    Q_PROPERTY(int documentHeight READ documentHeight NOTIFY changed FINAL)
    Q_PROPERTY(QString keptNote READ keptNoteText NOTIFY changed FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY changed FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)
    Q_PROPERTY(bool original READ original NOTIFY changed FINAL)
    Q_PROPERTY(double zoom READ zoom NOTIFY changed FINAL)
    /// The preview's shared horizontal scroll position, in pixels of the zoomed strips.
    Q_PROPERTY(double scroll READ scroll WRITE setScroll NOTIFY scrollChanged FINAL)

public:
    explicit B100ExportSession(QObject* parent = nullptr);

    /// Where the session's preview decodes run (a child of it) and unexpected failures go, as its
    /// export was given them; none runs nothing.
    void setWork(core::Scope* scope, core::Scope::FailureHandler report);
    [[nodiscard]] core::Scope* workScope() const { return workScope_; }
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return report_; }

    [[nodiscard]] const std::optional<B100Document>& document() const { return document_; }
    void setDocument(std::optional<B100Document> document);
    [[nodiscard]] bool hasDocument() const { return document_.has_value(); }
    [[nodiscard]] QString documentFile() const;
    [[nodiscard]] int documentWidth() const { return document_ ? document_->width : 0; }
    [[nodiscard]] int documentHeight() const { return document_ ? document_->height : 0; }

    [[nodiscard]] bool requerying() const { return requerying_; }
    void setRequerying(bool value);
    [[nodiscard]] bool generating() const { return generating_; }
    void setGenerating(bool value);
    [[nodiscard]] bool saving() const { return saving_; }
    void setSaving(bool value);
    /// A re-query, a generation or a style store runs.
    [[nodiscard]] bool busy() const { return requerying_ || generating_ || saving_; }

    [[nodiscard]] const std::string& status() const { return status_; }
    [[nodiscard]] QString statusText() const { return QString::fromStdString(status_); }
    void setStatus(std::string status);
    [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
    [[nodiscard]] QString errorText() const;
    void setError(std::optional<std::string> error);
    [[nodiscard]] const std::optional<std::string>& keptNote() const { return keptNote_; }
    [[nodiscard]] QString keptNoteText() const;
    void setKeptNote(std::optional<std::string> note);

    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool value);
    [[nodiscard]] bool compact() const { return compact_; }
    void setCompact(bool value);

    [[nodiscard]] B100Quality quality() const { return quality_; }
    void setQuality(B100Quality quality);
    [[nodiscard]] bool original() const { return quality_ == B100Quality::Original; }
    [[nodiscard]] int redraw() const { return redraw_; }
    void raiseRedraw();
    /// Draws again at `quality`, as one change: each change starts a run, and a second one would
    /// only cancel the first.
    void redrawAt(B100Quality quality);

    [[nodiscard]] const std::optional<std::string>& renderedKey() const { return renderedKey_; }
    void setRenderedKey(std::optional<std::string> key) { renderedKey_ = std::move(key); }
    [[nodiscard]] int requeryRequest() const { return requeryRequest_; }
    void raiseRequeryRequest();
    /// The last re-query request acted on.
    int handledRequery = 0;

    [[nodiscard]] double zoom() const { return zoom_; }
    void setZoom(double zoom);
    [[nodiscard]] double scroll() const { return scroll_; }
    void setScroll(double scroll);

    /// The actions, replaced by B100Export after every change; they do nothing before.
    std::function<void(bool)> onDark;
    std::function<void(bool)> onCompact;
    std::function<void()> onRequery;

    /// The page's controls, for QML.
    Q_INVOKABLE void chooseDark(bool dark);
    Q_INVOKABLE void chooseCompact(bool compact);
    Q_INVOKABLE void requery();

Q_SIGNALS:
    /// Any state but the scroll position changed.
    void changed();
    void scrollChanged();

private:
    template <class T> void assign(T& field, T value);

    std::optional<B100Document> document_;
    bool requerying_ = false;
    bool generating_ = true;
    bool saving_ = false;
    std::string status_;
    std::optional<std::string> error_;
    std::optional<std::string> keptNote_;
    bool dark_ = false;
    bool compact_ = false;
    B100Quality quality_ = B100Quality::Standard;
    int redraw_ = 0;
    std::optional<std::string> renderedKey_;
    int requeryRequest_ = 0;
    double zoom_ = 1.0;
    double scroll_ = 0.0;
    core::Scope* workScope_ = nullptr;
    core::Scope::FailureHandler report_;
};

} // namespace djmax::ui
