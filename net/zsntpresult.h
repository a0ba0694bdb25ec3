#ifndef ZSNTPRESULT_H
#define ZSNTPRESULT_H

#include "zcntptime.h"

// The outcome of one SNTP query. The timestamps are T1..T4.
struct ZsNtpResult
{
    int leapIndicator = 0;
    int stratum = 0;
    ZcNtpTime originate;   // T1: local time the request left (the wire carried random bits)
    ZcNtpTime receive;     // T2: server time when the request arrived
    ZcNtpTime transmit;    // T3: server time when the reply left
    ZcNtpTime destination; // T4: local time the believed reply arrived
    double delay = 0;      // round trip, seconds
    double offset = 0;     // seconds to add to ZcNtpTime::currentTime()
};

#endif
