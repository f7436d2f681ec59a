#pragma once

// The video input of a capture card with an HDMI and an SDI input. The
// card's settings live in "sdk/card.ini" below the program folder (section
// "capture"); an input is selected by running the card's control tool
// directly, "<tool> -v hdmi|sdi /dev/video<index>", with no shell and no
// script in between. The tool is a configured absolute path.

#include "ferolin_export.h"
#include "rtcengine/devices/card/ZQSignalSource.h"

#include <list>
#include <string>
#include <vector>

namespace VimoroRtc {

// The decimal text of value, as "%d" gives it.
FEROLIN_EXPORT std::string intToString(int value);

class FEROLIN_EXPORT CaptrueCard
{
public:
    struct Settings
    {
        // The program folder that holds "sdk/card.ini".
        std::string programDir;
        // The card's control tool; "controltool" in card.ini replaces it.
        std::string controlTool = "/usr/bin/mwcap-control";
        // The program folder (QUENLOR_ENGINE_PROGRAM_DIR when set) and the
        // default tool (QUENLOR_MWCAP_CONTROL when set).
        static Settings fromEnvironment();
    };

    CaptrueCard();
    explicit CaptrueCard(const Settings &settings);

    // Runs the control tool with these arguments and returns what it wrote to
    // its standard output; empty when it could not be started.
    std::string Execute(const std::vector<std::string> &args);
    // Appends the HDMI and SDI records, the default input first; true.
    bool GetSignalSources(std::list<ZQSignalSource> &sources);
    // Select the input of the source's type (when it is not the current one).
    bool SetOpenSignalSource(const ZQSignalSource &source);
    bool SetChangeSignalSource(const ZQSignalSource &source);
    // Stores the inputs' settings in card.ini, the first entry naming the
    // default input; false, with nothing changed, for an empty list or an
    // editname holding control characters or "#" (which card.ini would read
    // as the start of a comment), and when card.ini cannot be written.
    bool EditSignalSource(const std::list<ZQSignalSource> &sources);
    void SetCardCaptureIndex(int device_index);

    // The device name that marks the card: "cardname" of card.ini, "VIMORO"
    // when the file exists without it, empty when there is no file.
    std::string cardName() const;
    std::string configPath() const;
    const std::string &controlTool() const { return controlTool_; }

    int currentSignal() const { return captureCard_CurSignal; }
    int defaultInput() const { return defaultSignal; }
    int deviceIndex() const { return m_device_index; }

private:
    bool selectInput(const char *function, const ZQSignalSource &source);
    // Runs the tool for input 1 (HDMI) or 0 (SDI) at the current index.
    void runInput(int input);

    int captureCard_CurSignal = 0;
    int defaultSignal = -1; // no default input until the configuration names one
    int m_device_index = 0;
    std::string programDir_;
    std::string controlTool_;
};

} // namespace VimoroRtc
