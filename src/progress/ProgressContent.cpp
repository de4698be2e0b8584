/*
 * Provides the replaceable content service and its default, which takes a logical path as it
 * stands and reads it at once from under the app directory.
 */
#include "progress/ProgressContent.h"

#include "platform/core/ServiceSlot.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "platform/device/FileSystem.h"

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<ProgressContent>;

} // namespace

ProgressContent& ProgressContent::i() {
    return Slot::get();
}

std::unique_ptr<ProgressContent> ProgressContent::install(std::unique_ptr<ProgressContent> content) {
    return Slot::install(std::move(content));
}

std::string ProgressContent::getPath(const std::string& logicalPath) {
    return logicalPath;
}

// This default answers before it returns, so the caller's callback runs inside its own call to
// loadText.
void ProgressContent::loadText(const std::string& path, TextCallback onText, TextCallback onError) {
    std::string text;
    try {
        auto& files = platform::FileSystem::i();
        text = files.readText(platform::FileSystem::resolveInside(files.appDirectory(), path));
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
        return;
    }
    // Kept out of the try: an exception thrown by onText goes to the caller and does not trigger
    // onError as a second answer.
    if (onText) onText(text);
}

std::string ProgressContent::expandExtended(const std::string& path) {
    std::string expanded = StringUtil::replaceFirstOccurrence(path, "[VERSION]", Constants::VERSION);
    // The slash is part of the replacement, so "[HRES]a.png" becomes "Iphone/a.png".
    expanded = StringUtil::replaceFirstOccurrence(expanded, "[HRES]", "Iphone/");
    return StringUtil::replaceFirstOccurrence(expanded, "[PLATFORM]", "android_16_9");
}

} // namespace zarrow
