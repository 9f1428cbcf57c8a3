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
    /// `error` is said in full, in a message of its own, until the source reports again with none: a file that is
    /// there but cannot be read, or is damaged, and is therefore kept as it is; a home without room; or a sensor source
    /// that sends faster than its sentences can be taken.
    bool isStandalone = false;
};
