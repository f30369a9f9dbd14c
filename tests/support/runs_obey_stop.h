// Whether run() ends work when its watch says stop. The searches and the import come to report
// their progress and obey a stop in a change of their own; until it is in, the tests of Stop have
// nothing to stop and are skipped.
#pragma once

bool runs_obey_a_stop();
