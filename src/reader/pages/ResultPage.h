#pragma once

namespace reader {

/// The pages of a decode window's result, in the order in which `ResultPanel` holds them.
enum class ResultPage { Text, Content, VodafoneData, Address, Bookmark, Mail, Appli };

} // namespace reader
