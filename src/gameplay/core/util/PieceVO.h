/*
 * Carries one piece's id, cell, colour, type and extra data as a plain value that can be copied
 * freely; after construction the setters change only the position.
 */
#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// The model's description of one piece for the views. extraData is a bag shared between a PieceVO and its clones.
class PieceVO {
public:
    using ExtraData = std::shared_ptr<platform::ObjectValue>;

    PieceVO(int32_t pieceID, int32_t xPosition, int32_t yPosition, std::string jewelColor, std::string jewelType,
            ExtraData extraData)
        : m_pieceID(pieceID), m_xPosition(xPosition), m_yPosition(yPosition), m_jewelColor(std::move(jewelColor)),
          m_jewelType(std::move(jewelType)), m_extraData(std::move(extraData)) {}

    int32_t pieceID() const { return m_pieceID; }
    int32_t xPosition() const { return m_xPosition; }
    void setXPosition(int32_t v) { m_xPosition = v; }
    int32_t yPosition() const { return m_yPosition; }
    void setYPosition(int32_t v) { m_yPosition = v; }
    const std::string& jewelColor() const { return m_jewelColor; }
    const std::string& jewelType() const { return m_jewelType; }
    // The reference is const but the bag behind it is not, so a write through it reaches each
    // holder of the same bag. It is null when the constructor was given null.
    const ExtraData& extraData() const { return m_extraData; }

    // The memberwise copy has its own position and strings, so moving the clone leaves the
    // original in place.
    PieceVO clone() const { return *this; }

private:
    int32_t m_pieceID;
    int32_t m_xPosition;
    int32_t m_yPosition;
    std::string m_jewelColor;
    std::string m_jewelType;
    ExtraData m_extraData;
};

} // namespace zarrow
