#pragma once

#include <string>

/// The stores whose failed writes the operator is told of.
enum class DataStore : int { Settings, Routes, Markers, Charts, Logbook };

/// Events::StoreWrites: whether a store of the host can write again, or why it cannot.
struct StoreWrites {
    DataStore store = DataStore::Logbook;
    /// Empty once a write has succeeded.
    std::string error;
    /// Which of the store's files, where it has several that fail and recover apart.
    std::string source = {};
    /// The source exists but could not be read, or is damaged, and is kept as it is: `error` says so in full, and
    /// nothing of the store is written over it.
    bool isUnread = false;
};
