/*
 * Joins the launch parameters into one channel string, or gives UNKNOWN when the source is missing
 * or empty, as it is for the overload without arguments.
 */
#include "logic/tracking/AcquisitionResolver.h"

namespace zarrow {

std::string AcquisitionResolver::getAcquisitionChannel() { return getAcquisitionChannel(Parameters{}); }

std::string AcquisitionResolver::getAcquisitionChannel(const Parameters& p) {
    const auto source = p.find("querystring_fb_source");
    if (source == p.end() || source->second.empty()) return "UNKNOWN";
    std::string channel = source->second;
    // Source "feed", app center "1" and ref "x" give "feed_appCenter:1_ref:x"; an empty app center
    // still adds its label, an empty ref adds nothing.
    if (const auto appCenter = p.find("querystring_fb_appcenter"); appCenter != p.end())
        channel += "_appCenter:" + appCenter->second;
    if (const auto ref = p.find("querystring_ref"); ref != p.end() && !ref->second.empty()) channel += "_ref:" + ref->second;
    return channel;
}

} // namespace zarrow
