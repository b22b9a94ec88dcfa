import Dunvarel.Dispatch

// A layout of its own, so that a preview opens over the board instead of replacing it.
JobBoard {
}
