#pragma once

#include "platform/device/NativeDialog.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zarrow::platform {

// A dialog for tests: records each question and keeps it open until the test answers.
class NativeDialogScripted : public NativeDialog {
public:
    struct Asked {
        std::string question, detail, okLabel, cancelLabel;
        std::function<void()> onOk, onCancel;
    };

    void ask(const std::string& question, const std::string& detail, const std::string& okLabel,
             const std::string& cancelLabel, std::function<void()> onOk, std::function<void()> onCancel) override {
        m_asked.push_back({question, detail, okLabel, cancelLabel, std::move(onOk), std::move(onCancel)});
    }

    void tell(Notice kind, const std::string& message) override { m_told.push_back({kind, message}); }

    struct Told {
        Notice kind;
        std::string message;
    };
    const std::vector<Asked>& asked() const { return m_asked; }
    // Every notice, in order; a notice counts as closed at once.
    const std::vector<Told>& told() const { return m_told; }
    // Answers the oldest open question.
    void answer(bool ok) {
        if (m_next >= m_asked.size()) return;
        Asked& a = m_asked[m_next++];
        if (ok && a.onOk) a.onOk();
        if (!ok && a.onCancel) a.onCancel();
    }

private:
    std::vector<Asked> m_asked;
    std::vector<Told> m_told;
    size_t m_next = 0;
};

} // namespace zarrow::platform
