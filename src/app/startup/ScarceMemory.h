#pragma once

namespace Zeb {

/// Under a limit on its memory (`ulimit -v`) the game either has what it needs or ends before it begins, with one
/// sentence and a failing status: the drawing driver, out of memory, ends the process with a signal or a text of its
/// own, and a start that goes on without a thread or a table could only wait behind its logo.
///
/// Throws, with that sentence, when the limit is below what the game takes at its height.
void RequireAddressSpace();

/// Until play begins, an allocation that fails ends the start at once with that sentence. Nothing is lost: no player
/// has been loaded, or none changed.
void RefuseStartsWithoutMemory();
/// From the first playable frame on, a failed allocation throws, as it does anywhere else.
void EndStartUpWatch();

}  // namespace Zeb
