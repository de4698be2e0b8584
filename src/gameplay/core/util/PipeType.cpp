/*
 * Defines the pipe constants and turns a pointer to one of them into its name.
 */
#include "gameplay/core/util/PipeType.h"

namespace zarrow {

const PipeType PipeType::STRAIGHT_PIPE("STRAIGHT_PIPE");
const PipeType PipeType::L_PIPE("L_PIPE");
const PipeType PipeType::BROKEN_PIPE("BROKEN_PIPE");
const PipeType PipeType::JOIN_PIPE("JOIN_PIPE");
const PipeType PipeType::SOURCE_PIPE("SOURCE_PIPE");

std::string PipeType::toString(const PipeType* type) {
    // Only addresses are compared, so a null pointer is never dereferenced.
    for (const PipeType* known : {&STRAIGHT_PIPE, &L_PIPE, &BROKEN_PIPE, &JOIN_PIPE, &SOURCE_PIPE}) {
        if (type == known) return known->name();
    }
    return "NULL";
}

} // namespace zarrow
