#pragma once

// View states shared by the meeting view interfaces: button and page states
// that presenters hand to views and views hand back in their signals.
namespace zqview {

// The camera button.
enum eCameraState {
    eCamera_NoExist = 0, // no camera
    eCamera_Off = 1,     // a camera, video stopped
    eCamera_On = 2       // video sending
};

// The microphone button.
enum eMicState {
    Mic_Disable = 0, // no usable microphone; the button is disabled
    Mic_Mute = 1,
    Mic_Unmute = 2
};

// The hand-up button ("Hnadup" is the name the views use).
enum eHnadupState {
    Handup_Disable = 0, // no audio device
    Handup_Down = 1,    // a click raises the hand
    Handup_Up = 2       // a click lowers it
};

// The two indicator pairs of the main window's top and control bars.
enum eMainTopBarState {
    eMainTopBar_SecondOn = 0, // the second pair on, the first off
    eMainTopBar_FirstOn = 1,  // the first pair on, the second off
    eMainTopBar_AllOff = 2
};

// What became of an audience member's wish to be a guest.
enum eAudientToGuestState {
    eAudientToGuest_ApplySucceeded = 0,
    eAudientToGuest_ApplyRejected = 1,
    eAudientToGuest_PromotedByHost = 2,
    eAudientToGuest_MovedToAudience = 3
};

} // namespace zqview
