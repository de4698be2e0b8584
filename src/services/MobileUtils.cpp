/*
 * Answers questions about the device and the app descriptor from one shared State that is filled
 * on first use. The device tests combine the build's platform constant with substrings of the
 * runtime's strings, and the manifest and browser queries choose their branch by those tests. The
 * descriptor's text is kept once read, but it is parsed anew for each query. setRuntime replaces
 * the device facts, so the tests give new answers from the next call on.
 */
#include "services/MobileUtils.h"

#include "Constants.h"
#include "Platforms.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FileSystem.h"
#include "platform/object/Xml.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zarrow {

namespace {

struct State {
    std::optional<MobileUtils::Runtime> runtime;
    std::string deviceText = "unknown";
    std::function<void()> pending;
    std::optional<std::string> descriptor;
    bool descriptorRead = false;
};

State& state() {
    static State s;
    return s;
}

// A reset assigns a fresh State, so the runtime, the descriptor's text and the device text are
// determined again. A reference taken from runtime() must not be kept across it, because the
// optional that holds the value is emptied.
const bool registered = platform::ResetRegistry::add("MobileUtils", [] { state() = State{}; });

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The shorter side comes first whatever the orientation: 1136 x 640 and 640 x 1136 both give 640
// and 1136, so the size tests need no case for a turned device.
std::pair<int32_t, int32_t> sides() {
    const auto& r = MobileUtils::runtime();
    return {std::min(r.screenWidth, r.screenHeight), std::max(r.screenWidth, r.screenHeight)};
}

// The descriptor's text, read once per run; none when the file cannot be read.
const std::optional<std::string>& descriptorText() {
    State& s = state();
    if (!s.descriptorRead) {
        // Set before the read, so a failed read is not repeated: later calls return the empty
        // optional without a second message until a reset.
        s.descriptorRead = true;
        auto& files = platform::FileSystem::i();
        const auto path = files.appDirectory() / MobileUtils::APP_DESCRIPTOR;
        try {
            s.descriptor = files.readText(path);
        } catch (const std::exception& e) {
            std::cerr << "zarrow: " << path.string() << ": the app descriptor cannot be read: " << e.what() << "\n";
        }
    }
    return s.descriptor;
}

// The source only names the text in the message. XmlError becomes an empty result; another
// exception would pass to the caller.
std::optional<platform::XmlDocument> parseDescriptor(const std::string& text, const std::string& source) {
    try {
        return platform::XmlDocument::parse(text, source);
    } catch (const platform::XmlError& e) {
        std::cerr << "zarrow: " << source << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

std::string replaceAll(std::string text, const std::string& search, const std::string& replacement) {
    // The search goes on behind the inserted text, so a replacement that contains the search
    // string is not replaced again. The search string must not be empty, or the loop would find a
    // match for ever.
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
    return text;
}

// Depth first in document order, and the first match wins. The element passed in is not tested
// itself, so the caller has to check the root; an empty element stands for no match.
platform::XmlElement findMetaData(const platform::XmlElement& element, const std::string& key) {
    for (const platform::XmlElement& child : element.children()) {
        if (child.name() == "meta-data" && child.attribute("name") == key) return child;
        if (auto found = findMetaData(child, key)) return found;
    }
    return {};
}

} // namespace

const MobileUtils::Runtime& MobileUtils::runtime() {
    State& s = state();
    // A runtime given through setRuntime takes precedence. Otherwise the brand fills manufacturer,
    // version and os, so it is the brand that the substring tests below look into.
    if (!s.runtime) {
        // The desktop stands for a phone of the build's kind; its screen is the design stage.
        const std::string system = platform::DeviceInfo::brand();
        s.runtime = Runtime{system, system, system + " " + platform::DeviceInfo::model(), 1136, 640};
    }
    return *s.runtime;
}

void MobileUtils::setRuntime(Runtime runtime) { state().runtime = std::move(runtime); }

bool MobileUtils::isMobile() { return Constants::PLATFORM == Platforms::IOS || Constants::PLATFORM == Platforms::ANDROID; }
// Looks at the build alone, whereas isAndroid also needs the runtime's manufacturer to agree.
// Callers that want either case ask both.
bool MobileUtils::isPlatformAndroid() { return Constants::PLATFORM == Platforms::ANDROID; }
bool MobileUtils::isAndroid() { return isMobile() && contains(runtime().manufacturer, "Android"); }
bool MobileUtils::isIOS() { return isMobile() && contains(runtime().version, "IOS"); }
bool MobileUtils::isIpad() { return isMobile() && contains(runtime().os, "iPad"); }
// Holds from 768 x 1024 upwards, so 1536 x 2048 passes as well.
bool MobileUtils::isIpadRetina() {
    const auto [shorter, longer] = sides();
    return isMobile() && isIpad() && shorter >= 768 && longer >= 1024;
}
// An iOS device whose os does not name an iPad counts, an iPod included. The size test also lets
// in a 640 x 1136 screen where os does name one.
bool MobileUtils::isIphone() { return isMobile() && ((isIOS() && !isIpad()) || isIphone5()); }
bool MobileUtils::isIphone5() {
    const auto [shorter, longer] = sides();
    return isMobile() && isIOS() && shorter == 640 && longer == 1136;
}
bool MobileUtils::isWideScreen() { return isPlatformAndroid() || isAndroid(); }

// The built-in number also stands in for a damaged descriptor or one without a version. Whichever
// number is taken passes through versionFromNumber, so both come out in the same form.
std::string MobileUtils::getVersionNumber() {
    std::string number(Constants::APP_VERSION_NUMBER);
    if (const auto& text = descriptorText()) {
        if (auto doc = parseDescriptor(*text, APP_DESCRIPTOR)) {
            const std::string found = doc->root().childText("versionNumber");
            if (!found.empty()) number = found;
            else std::cerr << "zarrow: " << APP_DESCRIPTOR << ": no versionNumber; the built-in one is used\n";
        }
    }
    return Constants::versionFromNumber(number);
}

// Empty when the descriptor cannot be read or parsed.
std::string MobileUtils::getAppId() {
    const auto& text = descriptorText();
    if (!text) return {};
    auto doc = parseDescriptor(*text, APP_DESCRIPTOR);
    return doc ? doc->root().childText("id") : std::string();
}

std::optional<std::string> MobileUtils::getValueFromManifest(const std::string& key) {
    const bool ios = isIOS();
    // Thrown before the descriptor is touched, so a caller must test the platform first or be
    // ready to catch.
    if (!ios && !isAndroid() && !isPlatformAndroid()) throw std::runtime_error("Unknown device type");
    const auto& text = descriptorText();
    if (!text) return std::nullopt;
    return ios ? iosManifestValue(*text, key) : androidManifestValue(*text, key);
}

std::optional<std::string> MobileUtils::iosManifestValue(const std::string& descriptor, const std::string& key) {
    auto doc = parseDescriptor(descriptor, APP_DESCRIPTOR);
    if (!doc) return std::nullopt;
    // InfoAdditions holds XML as text, a row of sibling elements without a common root. It is
    // therefore wrapped in a root element and parsed a second time.
    const std::string fragment = doc->root().child("iPhone").child("InfoAdditions").text();
    auto list = parseDescriptor("<root>" + fragment + "</root>", APP_DESCRIPTOR + " (InfoAdditions)");
    if (!list) return std::nullopt;
    const std::vector<platform::XmlElement> items = list->root().children();
    for (size_t k = 0; k < items.size(); ++k) {
        // A key's value is the sibling right after it: a key element iTunesAppID followed by a
        // string element 123 gives 123. A key at the very end gives an empty string, which differs
        // from the empty optional for a key that is absent.
        if (items[k].name() == "key" && items[k].text() == key)
            return k + 1 < items.size() ? items[k + 1].text() : std::string();
    }
    return std::nullopt;
}

std::optional<std::string> MobileUtils::androidManifestValue(const std::string& descriptor, const std::string& key) {
    auto doc = parseDescriptor(descriptor, APP_DESCRIPTOR);
    if (!doc) return std::nullopt;
    // With the prefix gone, the attributes can be asked for as plain name and value. The
    // replacement runs over the whole text, so the prefix also disappears from inside attribute
    // values.
    const std::string fragment = replaceAll(doc->root().child("android").child("manifestAdditions").text(), "android:", "");
    auto manifest = parseDescriptor(fragment, APP_DESCRIPTOR + " (manifestAdditions)");
    if (!manifest) return std::nullopt;
    const platform::XmlElement root = manifest->root();
    // findMetaData looks at descendants only, so a fragment whose root is itself the wanted entry
    // is matched here.
    platform::XmlElement found = root.name() == "meta-data" && root.attribute("name") == key ? root : findMetaData(root, key);
    if (!found) return std::nullopt;
    return found.attribute("value");
}

std::string MobileUtils::browserName() {
    if (isIOS()) return "IOS";
    if (isAndroid() || isPlatformAndroid()) return "Android";
    return "mobile";
}

std::string MobileUtils::browserVersion() {
    if (isIOS()) {
        std::istringstream parts(runtime().os);
        std::vector<std::string> words;
        for (std::string w; parts >> w;) words.push_back(w);
        // The model id is the fourth word: "iPhone OS 9.3.5 iPhone5,1" splits into four words, and
        // "iPhone5,1" becomes "iPhone 5". A text with another beginning or fewer words gives "-1".
        if (runtime().os.rfind("iPhone OS", 0) == 0 && words.size() >= 4) return getDeviceName(words[3]);
        return "-1";
    }
    if (isAndroid() || isPlatformAndroid()) return state().deviceText;
    return "-1";
}

std::string MobileUtils::getDeviceName(const std::string& modelId) {
    static const std::map<std::string, std::string> names = {
        {"iPhone1,1", "iPhone (1st generation)"}, {"iPhone1,2", "iPhone 3G"}, {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"}, {"iPhone3,2", "iPhone 4"}, {"iPhone3,3", "iPhone 4"}, {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5"}, {"iPhone5,2", "iPhone 5"}, {"iPhone5,3", "iPhone 5C"}, {"iPhone5,4", "iPhone 5C"},
        {"iPhone6,1", "iPhone 5S"}, {"iPhone6,2", "iPhone 5S"}, {"iPod1,1", "iPod (1st generation)"},
        {"iPod2,1", "iPod (2nd generation)"}, {"iPod3,1", "iPod (3rd generation)"}, {"iPod4,1", "iPod (4th generation)"},
        {"iPod5,1", "iPod (5th generation)"}, {"iPad1,1", "iPad 1"}, {"iPad2,1", "iPad 2"}, {"iPad2,2", "iPad 2"},
        {"iPad2,3", "iPad 2"}, {"iPad2,4", "iPad 2"}, {"iPad3,1", "iPad 3"}, {"iPad3,2", "iPad 3"},
        {"iPad3,3", "iPad 3"}, {"iPad3,4", "iPad 4"}, {"iPad3,5", "iPad 4"}, {"iPad3,6", "iPad 4"},
        {"iPad4,1", "iPad Air"}, {"iPad4,2", "iPad Air"}, {"iPad2,5", "iPad Mini (1st generation)"},
        {"iPad2,6", "iPad Mini (1st generation)"}, {"iPad2,7", "iPad Mini (1st generation)"},
        {"iPad4,4", "iPad Mini (2nd generation)"}, {"iPad4,5", "iPad Mini (2nd generation)"},
    };
    const auto it = names.find(modelId);
    // An id outside the table comes back unchanged, so "iPhone7,2" still tells the model.
    return it == names.end() ? modelId : it->second;
}

void MobileUtils::getAndroidInfo(std::function<void()> onDone) {
    State& s = state();
    s.pending = std::move(onDone);
    // The desktop's device facts are at hand: the answer comes at once.
    s.deviceText = platform::DeviceInfo::brand() + " " + platform::DeviceInfo::model();
    // The device text is set by now, so the handler can read it. The handler is moved out of the
    // State before it runs and may therefore call getAndroidInfo again; an empty one is skipped.
    if (auto done = std::move(s.pending)) done();
}

const std::string& MobileUtils::deviceText() { return state().deviceText; }

} // namespace zarrow
