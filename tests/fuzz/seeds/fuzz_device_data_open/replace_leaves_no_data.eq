	! NAME: test.eq
! Date                : 3/7/26
! Speaker Model #     : 
! Speaker Serial #    : 
! Speaker Manufacturer: 
! Sample Rate         : 48 K Hz
! EQ Description    : 
!
!
!# Filter Parameters
0A 010000 010111 010222 010333 010444
! nothing else
