// Corvend is the shared source set (RtcShared) plus the meeting-side
// subsystems; this unit gives the library a source of its own while those
// are still to come.
namespace Corvend {
extern const char kLibraryName[];
const char kLibraryName[] = "Corvend";
} // namespace Corvend
