// Every record of the server in one include.
#pragma once

#include "services/records/AccountRecords.h"
#include "services/records/AppTranslation.h"
#include "services/records/GameTexts.h"
#include "services/records/MenuRecords.h"
#include "services/records/OlderClientRecords.h"
#include "services/records/PlayRecords.h"
#include "services/records/TextRecords.h"
#include "services/records/UserGeneralRecords.h"
