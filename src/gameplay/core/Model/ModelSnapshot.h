#pragma once

#include "gameplay/core/Model/RowSnapshot.h"

#include <string>
#include <vector>

namespace zarrow {

// A debug picture of the processing window, taken by GameBoard::createSnapshot: one row per row of the window from
// the top, and the lines that the controller's handlers add about what they did with the record that carries it.
class ModelSnapshot {
public:
    explicit ModelSnapshot(std::string title) : m_title(std::move(title)) {}

    const std::string& title() const { return m_title; }
    const std::vector<RowSnapshot>& rows() const { return m_rows; }
    void addRow(RowSnapshot row) { m_rows.push_back(std::move(row)); }
    const std::vector<std::string>& messages() const { return m_messages; }
    void addMessage(std::string message) { m_messages.push_back(std::move(message)); }

private:
    std::string m_title;
    std::vector<RowSnapshot> m_rows;
    std::vector<std::string> m_messages;
};

} // namespace zarrow
