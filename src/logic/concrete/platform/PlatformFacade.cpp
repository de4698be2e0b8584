/*
 * Keeps a comma-joined list of request ids in the local store and routes log-ins and story posts
 * through guard objects. connectToPlatform and openGraph make a helper, then give the virtual
 * connect or openGraphImpl small lambdas that share ownership of it. Whichever lambda a subclass
 * runs goes through OutcomeGuard::pass, which decides whether the caller's callback is reached.
 * The click callback registered with the host holds the same helper, so a click can report a
 * failure too.
 */
#include "logic/concrete/platform/PlatformFacade.h"

#include "foundation/StringUtil.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "logic/concrete/platform/SocialHost.h"
#include "platform/device/KeyValueStore.h"
#include "services/ActionsDetails.h"

#include <stdexcept>

namespace zarrow {

namespace {

// The entries "10_77" and "11_88" become "10_77,11_88"; an empty list gives an empty string.
std::string join(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& entry : entries) {
        if (!out.empty()) out += ',';
        out += entry;
    }
    return out;
}

std::optional<std::string> storedRequestIds() {
    const auto& value = platform::KeyValueStore::getLocal(PlatformFacade::STORE).get(PlatformFacade::REQUEST_IDS_KEY);
    // A value that is not text counts as no list, so the callers never try to split it.
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

void storeRequestIds(const std::optional<std::string>& text) {
    auto& store = platform::KeyValueStore::getLocal(PlatformFacade::STORE);
    if (text) store.set(PlatformFacade::REQUEST_IDS_KEY, *text);
    else store.remove(PlatformFacade::REQUEST_IDS_KEY);
    store.flushField(PlatformFacade::REQUEST_IDS_KEY);
}

} // namespace

// A null host is replaced by the shared default one, so the other methods use m_host without a
// null check.
PlatformFacade::PlatformFacade(std::shared_ptr<SocialHost> host)
    : m_host(host ? std::move(host) : SocialHost::none()) {}

// toString is virtual, so the message names the subclass; the base gives "[object PlatformFacade]
// should implement method getMe()".
void PlatformFacade::mustImplement(const std::string& what) const {
    throw std::logic_error(toString() + " should implement " + what);
}

void PlatformFacade::connectToPlatform(Callback onSuccess, Callback onCanceled, ErrorCallback onError) {
    auto helper = ConnectHelper::make(m_host, std::move(onSuccess), std::move(onCanceled), std::move(onError));
    // The lambdas own the helper, so it lives as long as a subclass keeps one of them. The base
    // connect runs the first at once, before this call returns.
    connect([helper] { helper->onConectionSuccess(); }, [helper] { helper->onConnectionCanceled(); },
            [helper](const std::string& error) { helper->onConnectionError(error); });
}

void PlatformFacade::openGraph(std::shared_ptr<const IOGEvent> event, Callback onComplete, Callback onError) {
    if (!m_host->isNetworkConnected()) {
        if (onError) onError();
        return;
    }
    ActionsDetails* details = m_host->actionsDetails();
    if (!details) {
        if (onError) onError();
        return;
    }
    // The facade outlives every post: one facade serves the whole run.
    details->initIfNecessary(
        [this, event, onComplete, onError] {
            // Made inside the callback of initIfNecessary rather than before it, so the restore
            // guard is not set until the post is about to start.
            auto helper = OpenGraphHelper::make(m_host, onComplete, onError);
            openGraphImpl(event, [helper] { helper->onSuccess(); }, [helper] { helper->onError(); });
        },
        [onError](const std::string&) {
            if (onError) onError();
        });
}

std::vector<std::string> PlatformFacade::getFacebookRequestIDs(const std::string& part) const {
    const auto stored = storedRequestIds();
    std::vector<std::string> out;
    if (!stored) return out;
    for (auto& entry : StringUtil::split(*stored, ',')) {
        // The part may stand anywhere in the entry: with "10_77,11_88" stored, "_77" selects
        // "10_77".
        if (entry.find(part) != std::string::npos) out.push_back(std::move(entry));
    }
    return out;
}

// Takes the matching entries out of the store and returns them. With "10_77,11_88,12_77" stored,
// "_77" returns "10_77" and "12_77" and leaves "11_88"; both lists keep the stored order.
std::vector<std::string> PlatformFacade::spliceFacebookRequestIDs(const std::string& part) {
    const auto stored = storedRequestIds();
    std::vector<std::string> found;
    std::vector<std::string> kept;
    if (!stored) return found;
    for (auto& entry : StringUtil::split(*stored, ',')) {
        (entry.find(part) != std::string::npos ? found : kept).push_back(std::move(entry));
    }
    // Without a match the list is unchanged, so the write and its flush are skipped.
    if (!found.empty()) storeRequestIds(join(kept));
    return found;
}

void PlatformFacade::setFacebookRequestIDs(const std::optional<std::string>& ids, bool replace) {
    if (!ids) {
        storeRequestIds(std::nullopt);
        return;
    }
    const auto stored = storedRequestIds();
    // With "10_77" stored, adding "11_88" gives "10_77,11_88"; with replace set, or nothing
    // stored, the new text stands alone.
    storeRequestIds(stored && !replace ? *stored + "," + *ids : *ids);
}

// The result is never null: a null argument, a std::logic_error or an empty answer all lead to the
// one fallback facade, built on the first call and then shared.
std::shared_ptr<PlatformFacade> PlatformFacade::of(const LogicFacade* facade) {
    static const std::shared_ptr<PlatformFacade> none = std::make_shared<MobileFBPlatformFacade>(nullptr, nullptr);
    std::shared_ptr<PlatformFacade> found;
    try {
        if (facade) found = facade->getPlatformFacade();
    } catch (const std::logic_error&) {
        // A facade without a social platform of its own.
    }
    return found ? found : none;
}

// ---- the guards ----

OutcomeGuard::OutcomeGuard(std::shared_ptr<SocialHost> host) : m_host(host ? std::move(host) : SocialHost::none()) {}

// An outcome after an error stops before the host is asked, so it cannot trigger another restore.
// Otherwise the host is told to let restores run again, for successes as well as errors, and a
// pending restore turns the result to false.
bool OutcomeGuard::pass(bool error) {
    if (m_error) return false;
    if (error) m_error = true;
    return !m_host->restoreIfNeccessary();
}

std::shared_ptr<ConnectHelper> ConnectHelper::make(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                                                   PlatformFacade::Callback onCanceled,
                                                   PlatformFacade::ErrorCallback onError) {
    // The constructor is private, which rules out std::make_shared; the shared_ptr must exist
    // before any handler calls shared_from_this.
    std::shared_ptr<ConnectHelper> helper(
        new ConnectHelper(host, std::move(onSuccess), std::move(onCanceled), std::move(onError)));
    // The restore guard keeps one click callback; a newer guard's replaces this one.
    helper->host()->preventRestoreUntilClick(SocialHost::CONNECTING, [helper] { helper->onConnectionError(); });
    return helper;
}

ConnectHelper::ConnectHelper(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                             PlatformFacade::Callback onCanceled, PlatformFacade::ErrorCallback onError)
    : OutcomeGuard(std::move(host)), m_onSuccess(std::move(onSuccess)), m_onCanceled(std::move(onCanceled)),
      m_onError(std::move(onError)) {}

void ConnectHelper::onConectionSuccess() {
    // Holds the helper until the handler returns, even if the host or the callback drops the last
    // other reference meanwhile.
    auto self = shared_from_this();
    if (pass(false) && m_onSuccess) m_onSuccess();
}

void ConnectHelper::onConnectionCanceled() {
    auto self = shared_from_this();
    if (pass(false) && m_onCanceled) m_onCanceled();
}

// Also the target of the click, which passes the default empty text. Its pass(true) sets the mark
// that drops a log-in result arriving later.
void ConnectHelper::onConnectionError(const std::string& error) {
    auto self = shared_from_this();
    if (pass(true) && m_onError) m_onError(error);
}

std::shared_ptr<OpenGraphHelper> OpenGraphHelper::make(std::shared_ptr<SocialHost> host,
                                                       PlatformFacade::Callback onSuccess,
                                                       PlatformFacade::Callback onError) {
    std::shared_ptr<OpenGraphHelper> helper(new OpenGraphHelper(host, std::move(onSuccess), std::move(onError)));
    helper->host()->preventRestoreUntilClick(SocialHost::CONNECTING, [helper] { helper->onError(); });
    return helper;
}

OpenGraphHelper::OpenGraphHelper(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                                 PlatformFacade::Callback onError)
    : OutcomeGuard(std::move(host)), m_onSuccess(std::move(onSuccess)), m_onError(std::move(onError)) {}

void OpenGraphHelper::onSuccess() {
    auto self = shared_from_this();
    // pass is evaluated first, so restores are allowed again even when the caller gave no
    // callback.
    if (pass(false) && m_onSuccess) m_onSuccess();
}

void OpenGraphHelper::onError() {
    auto self = shared_from_this();
    if (pass(true) && m_onError) m_onError();
}

} // namespace zarrow
