#pragma once

/// Every rule and table of the economy. The model knows no screen: it speaks to them through `model::Listener`.
/// It indexes its tables by its own fields, so whoever loads a save keeps each field within its stated range.
namespace model {

/// 1 until how-to-play has opened by itself, which it does once.
inline int show_help_first = 1;

/// Builds the tables and the state of a new game. The language must be chosen first, for the workers' names.
void init();

}  // namespace model
