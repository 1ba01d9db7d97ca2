// What the print system said about the job this thread sent last. Qt hands a finished job
// to the print system and drops its answer, so a queue that refuses jobs would go unseen.
#pragma once

// True when the print system refused the job this thread sent last (a queue that does not
// accept jobs, a job it could not take); false when it took it or cannot be asked.
bool printSystemRefusedLastJob();
