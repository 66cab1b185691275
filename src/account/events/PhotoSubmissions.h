#pragma once

#include <string>

namespace account::events {

class PanelActions;
class PhotoForm;
struct PanelContext;

/// The photo form's upload runs and the round's listed submissions, each as an action: a
/// submission saves the drafts, fixes the content and sends it with its progress; an unfinished
/// upload may be dropped, a listed one withdrawn.
class PhotoSubmissions {
public:
    PhotoSubmissions(PanelContext& context, PanelActions& actions, PhotoForm& form);

    /// "提交审核" / "重试本次上传": saves the drafts, fixes the content and sends it.
    void submit();
    /// "取消本次未完成上传，重新编辑": drops the unfinished upload; the texts and photos stay.
    void cancelUpload();
    /// A listed unfinished submission's "取消未完成的上传".
    void withdraw(const std::string& submissionId);

private:
    PanelContext& context_;
    PanelActions& actions_;
    PhotoForm& form_;
};

} // namespace account::events
