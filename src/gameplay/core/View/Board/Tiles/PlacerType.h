#pragma once

#include <string>

namespace zarrow {

// The placer types: the keys of the placer registry. The broom types are also the sweep direction the broom's
// visual state hands to the controller.
class PlacerType {
public:
    static inline const std::string BACKGROUND = "background";
    static inline const std::string ROCK = "rock";
    static inline const std::string EMPTY = "empty";
    static inline const std::string GROUND = "ground";
    static inline const std::string MAGIC = "magic";
    static inline const std::string BUBBLE = "bubble";
    static inline const std::string CAGE = "cage";
    static inline const std::string PAVINA_WAND_STAR = "pavinaWandStar";
    static inline const std::string QUOR_METAL_BLOCK = "quorMetalBlock";
    static inline const std::string QUOR_GRANITE_BLOCK = "quorGraniteBlock";
    static inline const std::string BROOM_FORWARD = "broomForward";
    static inline const std::string BROOM_BACKWARD = "broomBackward";
    static inline const std::string BROOM_UP = "broomUp";
    static inline const std::string BROOM_DOWN = "broomDown";
};

} // namespace zarrow
